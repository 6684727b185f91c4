pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Kit
import Vocamo.Study

// The modal pop-up in which the learner records the entry in focus. Declare one, which makes
// nothing visible until it is used. For each recording set currentWid and currentWord of ShareData
// and call start():
//     RecordPopupBox {
//         id: recordPopup
//         onSetRead: word => controller.setReadFlag(word)
//     }
// A recording goes on after a tap has closed the pop-up, and setRead still comes for as long as
// this item lives. A list whose rows come and go therefore keeps one for all of them.
Popup {
    id: popup

    // The take's name. Left empty, it is the one that the player looks for.
    property string message
    // The size that the opener offers. The panel keeps to it as far as its content allows.
    property real bodyWidth: 320
    property real bodyHeight: 480
    readonly property RecordPopupBoxController controller: RecordPopupBoxController {
        onSetRead: word => popup.setRead(word)
        onClose: popup.close()
    }

    // The entry, given by its word or whole sentence, is marked as read and has been played back.
    signal setRead(string word)
    // A tap has closed the pop-up.
    signal close

    function start() {
        controller.start(message);
    }

    open: controller.open

    InformationDialog {
        readonly property bool listening: popup.controller.phase === Recording.Listening

        objectName: "RecordPopupBox"
        image: listening ? "qrc:/assets/images/mic_dark.png" : "qrc:/assets/images/mic_light.png"
        message: popup.controller.status
        label: listening ? qsTr("Stop") : qsTr("Close")

        skin: RecordPanelSkin {
            controller: popup.controller
            bodyWidth: popup.bodyWidth
            bodyHeight: popup.bodyHeight
        }

        onClicked: popup.controller.tap()
    }
}
