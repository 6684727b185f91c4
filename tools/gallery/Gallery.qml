pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Gallery
import Vocamo.Kit
import Vocamo.Theme

// Lists the pages, and shows one of them at a time.
PopupLayer {
    id: gallery

    // Empty while the list is shown.
    property string pageName
    // The height at which nothing needs scrolling.
    readonly property real wholeHeight: header.height + scroller.contentHeight

    width: 480
    height: 800

    onPageNameChanged: scroller.contentY = 0

    Rectangle {
        anchors.fill: parent
        color: Look.paper
    }
    Flickable {
        id: scroller

        objectName: "galleryScroller"
        anchors.fill: parent
        anchors.topMargin: header.height
        contentHeight: gallery.pageName ? page.height : contents.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: contents

            width: scroller.width
            visible: !gallery.pageName

            Repeater {
                model: GalleryPages.names

                GalleryRow {
                    required property string modelData

                    objectName: modelData
                    width: contents.width
                    text: GalleryPages.title(modelData)

                    onClicked: gallery.pageName = modelData
                }
            }
        }
        Loader {
            id: page

            width: scroller.width
            source: gallery.pageName ? GalleryPages.source(gallery.pageName) : ""
        }
    }
    // The wheel always moves the page, also over a specimen that would keep it, such as a dialog.
    MouseArea {
        anchors.fill: scroller
        acceptedButtons: Qt.NoButton

        onWheel: wheel => {
            const end = scroller.contentHeight - scroller.height;
            scroller.contentY = Math.max(0, Math.min(scroller.contentY - wheel.angleDelta.y, end));
        }
    }
    GalleryRow {
        id: header

        objectName: "galleryHeader"
        width: gallery.width
        highlighted: true
        text: gallery.pageName ? "‹  " + GalleryPages.title(gallery.pageName) : "Gallery"

        onClicked: gallery.pageName = ""
    }
}
