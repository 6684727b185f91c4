import QtQuick

HelpPage {
    objectName: "HelpHowto"
    title: qsTr("วิธีการเล่น")

    HelpPoster {
        source: "qrc:/assets/images/howto/howto1.png"
        summary: qsTr("เพิ่ม Deck แล้วเลือก Practice เพื่อฟังและอัดเสียงทีละคำ หรือเลือก Test เพื่อเรียนคำใหม่และตอบคำถาม")
    }
}
