import QtQuick
import Vocamo.Theme

// A one-line label whose alignment is given by name.
PlainLabel {
    property string textAlign

    elide: Text.ElideRight
    horizontalAlignment: {
        switch (textAlign) {
        case "center":
            return Text.AlignHCenter;
        case "right":
        case "end":
            return Text.AlignRight;
        case "justify":
            return Text.AlignJustify;
        default:
            return Text.AlignLeft;
        }
    }
}
