import QtQuick
import QtQuick.Layouts
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Settings
import Vocamo.Theme

View {
    id: view

    readonly property bool isLow: width > height

    objectName: "PageSetting"
    title: qsTr("Setting")

    PageSettingController {
        id: controller
    }

    ScrollArea {
        anchors.fill: parent
        contentHeight: content.height + 2 * content.y

        GridLayout {
            id: content

            x: (view.width - width) / 2
            y: Look.gap
            width: Math.min(view.width - 2 * Look.margin, columns * Look.columnWidth)
            columns: view.isLow ? 2 : 1
            columnSpacing: Look.gap
            rowSpacing: Look.gap

            Card {
                Layout.fillWidth: true
                Layout.preferredWidth: content.width / content.columns
                implicitHeight: sliders.height + sliders.y + Look.smallGap

                ColumnLayout {
                    id: sliders

                    x: Look.margin
                    y: Look.gap
                    width: parent.width - 2 * x
                    spacing: 0

                    SettingSlider {
                        sliderName: "sysnum"
                        title: qsTr("Synonyms")
                        explanation: qsTr("จำนวนคำพ้องที่แสดงบนหน้าการ์ด")
                        to: 4
                        value: controller.synonyms
                        onMoved: count => controller.synonyms = count
                    }
                    SettingSlider {
                        sliderName: "repeatnum"
                        title: qsTr("Repeats")
                        explanation: qsTr("จำนวนครั้งที่เล่นเสียงซ้ำ")
                        from: 1
                        to: 5
                        value: controller.repeats
                        onMoved: count => controller.repeats = count
                    }
                    SettingSlider {
                        sliderName: "levelnum"
                        title: qsTr("Level up")
                        explanation: qsTr("ต้องอ่านเท่านี้จึงจะเปิดด่านถัดไป")
                        unit: " %"
                        to: 100
                        stepSize: 5
                        value: controller.levelUp
                        onMoved: percent => controller.levelUp = percent
                    }
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: content.width / content.columns
                spacing: Look.smallGap

                PageButton {
                    objectName: "btnUpdate"
                    icon: Glyphicon.FILE_CLOUD_UPLOAD
                    label: controller.isUploading ? qsTr("Syncing…") : qsTr("Sync offline words (%1)").arg(controller.cUnsyn)
                    enabled: !controller.isUploading
                    onClicked: controller.upload()
                }
                PageButton {
                    objectName: "btnHelp"
                    icon: Glyphicon.ACTION_HELP
                    label: qsTr("Help")
                    onClicked: controller.openHelp()
                }
                PageButton {
                    objectName: "btnLogout"
                    icon: Glyphicon.ACTION_EXIT_TO_APP
                    label: qsTr("Sign out")
                    onClicked: controller._isLogout = true
                }
                PlainLabel {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Version %1").arg(controller._version)
                    color: Look.muted
                    font.pixelSize: Look.smallText
                }
            }
        }
    }
    ConfirmDialog {
        visible: controller._isLogout
        image: StickerIcon.ANNOUNCEMENT
        message: controller.logoutQuestion
        labelConfirm: qsTr("Sign out")
        labelCancel: qsTr("Cancel")
        onConfirmClick: controller.logout()
        onCancelClick: controller._isLogout = false
    }
    InformationDialog {
        visible: controller._isAlert
        image: StickerIcon.INFORMATION
        message: controller._alertMessage
        onCloseClick: controller._isAlert = false
    }

    component PageButton: XButton {
        Layout.fillWidth: true
        Layout.preferredHeight: Look.buttonHeight
    }
}
