import QtQuick
import Vocamo.Kit
import Vocamo.Theme

HorizontalDividerSkin {
    color: Look.white
    opacity: 0.4
}
