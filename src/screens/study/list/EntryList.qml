import QtQuick
import Vocamo.Kit
import Vocamo.Study
import Vocamo.Theme

// The rows of a controller's entries. Its delegate is an EntryRow.
ScrollList {
    id: list

    required property EntryListController controller

    function sizePopup(width: real, height: real): void {
        recordPopup.bodyWidth = width;
        recordPopup.bodyHeight = height;
    }

    function record(row: int): void {
        controller.prepareRecording(row);
        recordPopup.start();
    }

    objectName: "li_ListingMode"
    anchors.fill: parent
    model: controller.rows
    enabled: !controller.locked
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Entries")

    // One for all rows, since a recording can end after its row has been scrolled away.
    RecordPopupBox {
        id: recordPopup

        onSetRead: word => list.controller.setReadFlag(word)
    }
    Popup {
        open: list.controller.locked
        backdropOpacity: 0.4

        PopupWindowProgress {
        }
    }
}
