import QtQuick

// A text alone, for the action bar.
ButtonTextAltSkin {
    labelColor: Look.white
}
