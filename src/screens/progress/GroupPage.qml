import QtQuick
import Vocamo.Kit
import Vocamo.Progress

// A screen of a deck without levels. It has its own header, and its one child fills the rest.
View {
    id: page

    required property ProgressListController controller
    default property alias content: body.data

    title: controller.heading
    actionBarVisible: false
    tabBarVisible: false

    TopBar {
        id: header

        title: page.title
        titleName: "lblHeader"
        onBackClicked: page.controller.back()
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: header.height
    }
}
