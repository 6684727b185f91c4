import QtQuick
import Vocamo.Gallery
import Vocamo.Icons
import Vocamo.Kit

GalleryPage {
    Specimen {
        title: "ImageLabelInformationSkin"

        Stage {
            height: 280

            InformationDialog {
                image: StickerIcon.GOOD
                message: "Nothing to water today"

                skin: ImageLabelInformationSkin {
                }
            }
        }
    }
    Specimen {
        title: "ImageGroupInformationSkin"

        Stage {
            height: 240

            InformationDialog {
                image: StickerIcon.YEAH

                skin: ImageGroupInformationSkin {
                }
            }
        }
    }
    Specimen {
        title: "GroupInformationDialogSkin"

        Stage {
            InformationDialog {
                image: StickerIcon.CONGRATULATION

                skin: GroupInformationDialogSkin {
                    items: RangeProgressBar {
                        width: parent.width
                        value: 1
                    }
                }
            }
        }
    }
    Specimen {
        title: "GroupDialog"

        Stage {
            height: 240

            GroupDialog {
                items: [
                    DividerLabel {
                        text: "Level 1"
                    },
                    XButton {
                        width: parent ? parent.width : 0
                        icon: Glyphicon.MAPS_LOCAL_FLORIST
                        label: "Start"
                    }
                ]
            }
        }
    }
}
