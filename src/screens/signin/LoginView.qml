pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Signin
import Vocamo.Theme

View {
    id: view

    readonly property bool isLow: width > height

    function submit(): void {
        controller.login(txtUsername.text, txtPassword.text);
    }

    objectName: "LoginView"
    actionBarVisible: false

    LoginViewController {
        id: controller
    }

    ScrollArea {
        anchors.fill: parent
        contentHeight: form.y + form.height + Look.margin

        LoginHeader {
            id: header

            width: view.width
            compact: view.isLow
        }
        Column {
            id: form

            x: (view.width - width) / 2
            y: header.height + (view.isLow ? Look.smallGap : 2 * Look.margin)
            width: Math.min(view.width - 4 * Look.gap, Look.columnWidth)
            spacing: Look.gap
            opacity: controller._isLoading ? Look.disabledOpacity : 1

            XTextInput {
                id: txtUsername

                objectName: "txtUsername"
                width: form.width
                prompt: qsTr("Username")
                icon: Glyphicon.SOCIAL_PERSON
                clearIcon: Glyphicon.CONTENT_CLEAR
                returnKeyLabel: "next"
                softKeyboardType: "email"
                onEnter: txtPassword.txtInput.forceActiveFocus()
            }
            XTextInput {
                id: txtPassword

                objectName: "txtPassword"
                width: form.width
                prompt: qsTr("Password")
                icon: Glyphicon.ACTION_LOCK
                clearIcon: Glyphicon.CONTENT_CLEAR
                returnKeyLabel: "go"
                displayAsPassword: true
                onEnter: view.submit()
            }
            Column {
                topPadding: Look.gap - Look.smallGap / 2
                spacing: Look.gap

                ButtonTextSkin {
                    objectName: "loginButton"
                    width: form.width
                    text: qsTr("Sign in")
                    onClicked: view.submit()
                }
                ButtonOutlineSkin {
                    objectName: "orvaneButton"
                    width: form.width
                    text: qsTr("Sign in with Orvane")
                    onClicked: controller.checkInstalledAndRun()
                }
            }
        }
    }
    LazyItem {
        anchors.fill: parent
        active: controller._isLoading

        // Keeps taps from the form.
        MouseArea {
            Loading {
                objectName: "busyMark"
                anchors.centerIn: parent
            }
        }
    }
    InformationDialog {
        visible: controller._error
        image: StickerIcon.ERROR
        message: controller._errorText
        onCloseClick: controller.dismissMessage()
    }
    ConfirmDialog {
        visible: controller._showConfirmDialog
        image: StickerIcon.ERROR
        message: controller._confirmLabel
        labelConfirm: qsTr("Try again")
        labelCancel: qsTr("Cancel")
        onConfirmClick: controller.tryAgainExternalLogin()
        onCancelClick: controller.dismissMessage()
    }
}
