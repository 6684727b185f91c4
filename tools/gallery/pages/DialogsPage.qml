import QtQuick
import Vocamo.Gallery
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Theme

GalleryPage {
    Specimen {
        title: "InformationDialog"

        Stage {
            InformationDialog {
                image: StickerIcon.ERROR
                message: "Error : Please check network connection."
            }
        }
    }
    Specimen {
        title: "InformationDialog without its button"

        Stage {
            InformationDialog {
                image: StickerIcon.ANNOUNCEMENT
                message: "กำลังบันทึกเสียง"
                labelVisible: false
            }
        }
    }
    Specimen {
        title: "ConfirmDialog"

        Stage {
            ConfirmDialog {
                image: StickerIcon.BAD
                message: "คุณต้องการออกจากระบบใช่หรือไม่ ข้อมูลที่ยังไม่ได้ส่งจะถูกลบ"
            }
        }
    }
    Specimen {
        title: "ConfirmDialog with a message that scrolls"

        Stage {
            height: 340

            ConfirmDialog {
                image: StickerIcon.INFORMATION
                message: "คำศัพท์ที่บันทึกเสียงไว้ขณะไม่ได้เชื่อมต่ออินเทอร์เน็ตยังไม่ได้ส่งไปยังเซิร์ฟเวอร์ หากออกจากระบบตอนนี้ ประวัติการอ่านเหล่านั้นจะถูกลบออกจากเครื่องและไม่สามารถกู้คืนได้ คุณต้องการออกจากระบบใช่หรือไม่"
                labelConfirm: "ใช่"
                labelCancel: "ไม่ใช่"
            }
        }
    }
    Specimen {
        title: "PopupAlert"
        ground: Look.ink

        PopupAlert {
            scale: Math.min(1, parent.width / width)
            transformOrigin: Item.Left
            message: "Download Error : Please check network connection and try again."
        }
    }
}
