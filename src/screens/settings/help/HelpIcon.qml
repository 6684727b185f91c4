import QtQuick

HelpPage {
    objectName: "HelpIcon"
    title: qsTr("ไอคอนในการใช้งาน")

    IconLegend {
        source: "qrc:/assets/images/Sound_Active_2.png"
        name: qsTr("ฟังเสียง")
        explanation: qsTr("เล่นเสียงซ้ำตามจำนวนที่ตั้งไว้ใน Repeats")
    }
    IconLegend {
        source: "qrc:/assets/images/record.png"
        name: qsTr("อัดเสียง (Record)")
        explanation: qsTr("อัดเสียงอ่านของคุณ คำที่อัดแล้วจะนับว่าอ่านแล้ว")
    }
    IconLegend {
        source: "qrc:/assets/images/compare.png"
        name: qsTr("ฟังเทียบ (Compare)")
        explanation: qsTr("ฟังเสียงต้นแบบ ตามด้วยเสียงที่คุณอัดไว้")
    }
    IconLegend {
        source: "qrc:/assets/images/fav2.png"
        name: qsTr("คำโปรด")
        explanation: qsTr("เก็บคำไว้ในหน้า Favorite แตะอีกครั้งเพื่อเอาออก")
    }
    IconLegend {
        source: "qrc:/assets/images/pre.png"
        name: qsTr("ก่อนหน้า")
        explanation: qsTr("ย้อนกลับไปการ์ดใบก่อนหน้า")
    }
    IconLegend {
        source: "qrc:/assets/images/next.png"
        name: qsTr("ถัดไป")
        explanation: qsTr("ไปยังการ์ดใบถัดไป")
    }
}
