import QtQuick
import Vocamo.Kit

// A panel with a picture, a question and two answers.
DialogPanel {
    id: dialog

    property url image
    property string message
    property string labelConfirm: "YES"
    property string labelCancel: "NO"

    signal confirmClick
    signal cancelClick

    defaultSkin: Qt.resolvedUrl("ConfirmDialogSkin.qml")
    Accessible.name: message

    onConfirmClick: {
        DialogEvents.dispatchConfirmClick(dialog);
        clicked();
    }
    onCancelClick: {
        DialogEvents.dispatchCancelClick(dialog);
        clicked();
    }
}
