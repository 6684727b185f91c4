import QtQuick

HelpPage {
    objectName: "HelpLevelUp"
    title: qsTr("การผ่านด่านและอัพเลเวล")

    HelpPoster {
        source: "qrc:/assets/images/howto/howtoLv.png"
        summary: qsTr("คำที่อัดเสียงแล้วนับว่าอ่านแล้ว เมื่ออ่านถึงเกณฑ์ Level up ในหน้า Setting ด่านหรือเลเวลถัดไปจะเปิด")
    }
}
