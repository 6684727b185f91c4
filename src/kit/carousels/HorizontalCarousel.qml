import QtQuick
import Vocamo.Kit

// A row of square cards that fade away from its centre.
Carousel {
    defaultSkin: Qt.resolvedUrl("HorizontalCarouselSkin.qml")

    layout: HorizontalCarouselLayout {
    }
}
