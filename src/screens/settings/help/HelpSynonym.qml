import QtQuick

HelpPage {
    objectName: "HelpSynonym"
    title: qsTr("ตั้งค่าแสดงผล Synonym")

    HelpPoster {
        source: "qrc:/assets/images/howto/howtosys.png"
        summary: qsTr("ด้านหน้าการ์ดแสดงคำพ้องเป็นคำใบ้ เลือกจำนวนได้ตั้งแต่ 0 ถึง 4 คำที่แถบ Synonyms ในหน้า Setting")
    }
}
