import QtQuick
import QtQuick.Layouts
import Vocamo.Theme
import Vocamo.Training

// The words of the current stage, to look over.
ListPanel {
    // What is being reviewed, as the opener calls it.
    property string message

    objectName: "PopupReview"
    implicitWidth: 450
    title: controller.title
    Accessible.description: qsTr("The words of this %1").arg(message)

    PopupReviewController {
        id: controller
    }

    ScrollList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        objectName: "listReview"
        model: controller.dpReview

        delegate: ListReview {
            width: ListView.view.width
        }
    }
}
