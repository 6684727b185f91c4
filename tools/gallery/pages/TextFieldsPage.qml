import QtQuick
import Vocamo.Gallery
import Vocamo.Icons
import Vocamo.Theme

GalleryPage {
    Specimen {
        title: "Text input: prompt, focused, disabled, no border, tinted"
        TextInputSkin {
            width: parent.width
            placeholderText: "Username"
        }
        TextInputSkin {
            width: parent.width
            text: "ที่นี่มีน้ำ Water"
            Component.onCompleted: forceActiveFocus()
        }
        TextInputSkin {
            width: 133
            placeholderText: "Disabled"
            enabled: false
        }
        TextInputSkin {
            width: 133
            text: "No border"
            borderVisible: false
        }
        TextInputSkin {
            width: 133
            text: "Tinted"
            chromeColor: Look.sun
        }
    }
    Specimen {
        title: "With an icon"
        TextInputIconSkin {
            width: parent.width
            icon: Glyphicon.SOCIAL_PERSON
            placeholderText: "Username"
        }
    }
    Specimen {
        title: "Search"
        SearchTextInputSkin {
            width: parent.width
            placeholderText: "Search"
        }
        SearchTextInputSkin {
            width: parent.width
            text: "brave"
            Component.onCompleted: textEdited()
        }
    }
    Specimen {
        title: "Text area"
        TextAreaSkin {
            width: parent.width
            text: "Ready to face danger or pain without showing fear.\nกล้าหาญ ไม่กลัวอันตราย"
        }
        TextAreaSkin {
            width: 208
            placeholderText: "Your note"
        }
        TextAreaSkin {
            width: 208
            placeholderText: "Disabled"
            enabled: false
        }
    }
}
