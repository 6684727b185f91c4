pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Kit
import Vocamo.Library
import Vocamo.Theme

View {
    objectName: "VocamoDeckFavoriteView"
    title: qsTr("Favorite")

    VocamoDeckFavoriteViewController {
        id: controller
    }

    FlowerBed {
        list: deck_list
    }
    CardColumn {
        id: deck_list

        objectName: "deck_list"
        model: controller.dpDeck

        delegate: DeckRenderer {
            onClicked: controller.open(index)
        }
    }
}
