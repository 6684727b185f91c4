import QtQuick
import Vocamo.Study
import Vocamo.Theme

MyToggleSwitchSkin {
    required property ListingController controller

    objectName: "tsChangeMode"
    checked: true
    enabled: controller.hasEntries

    onToggled: checked ? controller.showList() : controller.showCard()
}
