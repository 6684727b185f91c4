import QtQuick

// A screen draws nothing of its own, so the application's background shows through.
FocusScope {
    opacity: enabled ? 1 : Look.disabledOpacity
}
