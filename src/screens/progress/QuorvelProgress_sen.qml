import QtQuick

// The weekly reading panel of a deck that has groups instead of stages.
QuorvelProgress {
    countsStageGate: false
}
