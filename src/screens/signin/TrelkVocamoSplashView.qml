pragma ComponentBehavior: Bound
import QtQuick
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Signin
import Vocamo.Theme

View {
    objectName: "TrelkVocamoSplashView"
    actionBarVisible: false
    tabBarVisible: false

    TrelkVocamoSplashViewController {
        id: controller
    }

    Picture {
        anchors.fill: parent
        source: "qrc:/assets/images/splash.png"
        fillMode: Image.PreserveAspectCrop
    }
    LazyItem {
        anchors.fill: parent
        active: controller.errorText !== ""

        InformationDialog {
            image: StickerIcon.ERROR
            message: controller.errorText
            label: qsTr("Try again")
            onCloseClick: controller.start()
        }
    }
}
