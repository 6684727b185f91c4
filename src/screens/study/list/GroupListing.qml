import QtQuick
import Vocamo.Kit

// The listing of a group, which has the whole window and draws its own header.
Listing {
    id: listing

    actionBarVisible: false
    tabBarVisible: false
    headerHeight: header.height

    TopBar {
        id: header

        title: listing.title
        titleName: "lbStage"

        actionContent: ModeSwitch {
            controller: listing.controller
        }

        onBackClicked: listing.controller.back()
    }
}
