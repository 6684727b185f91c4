import QtQuick
import Vocamo.Kit

// A list of rows nine high, which brings the selected row to its middle when it is tapped.
Carousel {
    defaultSkin: Qt.resolvedUrl("VerticalCarouselSkin.qml")

    layout: VerticalCarouselLayout {
    }

    onClicked: {
        if (selectedIndex >= 0)
            scrollRequested(selectedIndex);
    }
}
