import QtQuick

HelpPage {
    objectName: "AboutUS"
    title: qsTr("แนะนำโปรแกรม Vocamo ")

    HelpPoster {
        source: "qrc:/assets/images/howto/aboutas1.png"
        summary: qsTr("Vocamo ช่วยให้จำคำศัพท์ภาษาอังกฤษด้วยการฟัง พูดตาม และทบทวน ดาวน์โหลด Deck ไว้แล้วเรียนได้แม้ไม่มีอินเทอร์เน็ต")
    }
}
