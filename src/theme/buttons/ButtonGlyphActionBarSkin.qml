import QtQuick

// A constant of Glyphicon alone, for the action bar. Give it an accessible name.
ButtonGlyphAltSkin {
    labelColor: Look.white
}
