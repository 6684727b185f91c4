import QtQuick
import Vocamo.Gallery
import Vocamo.Kit
import Vocamo.Theme

GalleryPage {
    Specimen {
        title: "Loading and PopupWindowProgress"

        Loading {
        }
        PopupWindowProgress {
        }
    }
    Specimen {
        title: "SimpleBusyCursor"

        Stage {
            height: 120

            PopupLayer {
                anchors.fill: parent

                SimpleBusyCursor {
                    open: true
                }
            }
        }
    }
    Specimen {
        title: "ProgressBar"
        ground: Look.white

        Repeater {
            model: [0, 35, 100]

            ProgressBar {
                required property int modelData

                value: modelData
            }
        }
    }
    Specimen {
        title: "DownloadProgressBarSkin"
        ground: Look.white

        Repeater {
            model: [0, 4, 62, 100]

            RangeProgressBar {
                required property int modelData

                maximum: 100
                value: modelData
            }
        }
    }
    Specimen {
        title: "TestModeProgressBarSkin"
        ground: Look.white

        Repeater {
            model: [0, 34, 120]

            RangeProgressBar {
                required property int modelData

                maximum: 120
                value: modelData

                skin: TestModeProgressBarSkin {
                }
            }
        }
    }
}
