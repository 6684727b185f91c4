import QtQuick
import Vocamo.Kit
import Vocamo.Study

// The entries of a stage or a group, as a list or as a card.
View {
    id: view

    readonly property alias controller: controller
    // An EntryRow and a FlipCard.
    property alias row: list.delegate
    property alias card: fcState.content
    // The room left for a header that lies in the screen itself.
    property real headerHeight: 0

    title: controller.title
    state: controller.showsCard ? "cardState" : "listingState"

    ListingController {
        id: controller

        // The card is made at the first switch, and loads by itself then.
        onShowsCardChanged: {
            if (showsCard && fcState.active)
                (fcState.item as FlipCard).loadFc();
            fcState.active = true;
        }
    }

    EntryList {
        id: list

        anchors.topMargin: view.headerHeight
        controller: controller
        visible: !controller.showsCard
    }
    LazyItem {
        id: fcState

        objectName: "fcState"
        anchors.fill: list
        visible: controller.showsCard
        active: false
    }
}
