import QtQuick
import Vocamo.Theme

// A text alone, for the action bar.
ButtonTextAltSkin {
    labelColor: Look.white
}
