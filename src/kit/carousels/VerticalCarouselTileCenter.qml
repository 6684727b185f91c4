import QtQuick
import Vocamo.Kit

// A column of square tiles that fade and tilt away from its centre.
Carousel {
    defaultSkin: Qt.resolvedUrl("VerticalCarouselTileCenterSkin.qml")

    layout: VerticalCarouselTileCenterLayout {
    }
}
