import QtQuick
import Vocamo.Kit
import Vocamo.Signin
import Vocamo.Theme

View {
    objectName: "TrelkVocamoSplashView"
    actionBarVisible: false
    tabBarVisible: false

    TrelkVocamoSplashViewController {
    }

    Picture {
        anchors.fill: parent
        source: "qrc:/assets/images/splash.png"
        fillMode: Image.PreserveAspectCrop
    }
}
