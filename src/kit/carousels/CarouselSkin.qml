import QtQuick
import Vocamo.Kit
import Vocamo.Theme

// The base of the carousels' skins: a scroller over the list's data group.
ScrollArea {
    id: scroller

    required property Carousel host
    readonly property bool vertical: flickableDirection === Flickable.VerticalFlick

    objectName: "scroller"
    contentWidth: dataGroup.contentSize.width
    contentHeight: dataGroup.contentSize.height

    onMovementStarted: glide.stop()

    DataGroup {
        id: dataGroup

        objectName: "dataGroup"
        x: scroller.contentX
        y: scroller.contentY
        width: scroller.width
        height: scroller.height
        list: scroller.host
        scrollPosition: scroller.vertical ? y : x

        MouseArea {
            anchors.fill: parent

            onClicked: mouse => {
                const index = dataGroup.indexAt(mouse.x, mouse.y);
                if (index >= 0)
                    scroller.host.choose(index);
                scroller.host.clicked();
            }
        }
    }
    NumberAnimation {
        id: glide

        target: scroller
        property: scroller.vertical ? "contentY" : "contentX"
    }
    Connections {
        function onScrollRequested(index: int) {
            glide.to = dataGroup.scrollPosition + dataGroup.scrollChangeTo(index);
            glide.restart();
        }

        target: scroller.host
    }
}
