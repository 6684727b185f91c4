import QtQuick
import Vocamo.Gallery
import Vocamo.Icons
import Vocamo.Kit
import Vocamo.Theme

GalleryPage {
    Specimen {
        title: "XButtonTextSkin"

        XButton {
            width: parent.width
            icon: Glyphicon.ACTION_HELP
            label: "Help วิธีใช้"
        }
        XButton {
            label: "No icon"
        }
        XButton {
            enabled: false
            icon: Glyphicon.ACTION_BACKUP
            label: "Disabled"
        }
    }
    Specimen {
        title: "XButtonTextAltSkin"

        Repeater {
            model: ["Sign out", "Disabled"]

            XButton {
                required property int index
                required property string modelData

                enabled: index === 0
                icon: Glyphicon.ACTION_EXIT_TO_APP
                label: modelData

                skin: XButtonTextAltSkin {
                }
            }
        }
    }
    Specimen {
        title: "XTextInput"

        XTextInput {
            icon: Glyphicon.SOCIAL_PERSON
            clearIcon: Glyphicon.CONTENT_CLEAR
            prompt: "Username"
        }
        XTextInput {
            icon: Glyphicon.ACTION_LOCK
            clearIcon: Glyphicon.CONTENT_CLEAR
            prompt: "Password"
            displayAsPassword: true
            text: "sunflower"
        }
        XTextInput {
            enabled: false
            text: "ผู้เรียนที่หนึ่ง"
        }
    }
    Specimen {
        title: "DividerLabel and Divider"

        DividerLabel {
            icon: Glyphicon.ACTION_EVENT
            text: "2026-12-26"
        }
        DividerLabel {
            horizontalAlign: "left"
            text: "เมื่อวานนี้"
        }
        DividerLabel {
            horizontalAlign: "right"
            text: "Last week"
        }
        Divider {
        }
    }
    Specimen {
        title: "ImageLabel, HorizontalDivider and GroupBackground"

        Row {
            height: 128
            spacing: Look.gap

            ImageLabel {
                image: StickerIcon.NO_PHOTO
                label: "Somchai"
            }
            HorizontalDivider {
            }
            GroupBackground {
                width: 128
                height: 128

                Patch {
                    glyph: Glyphicon.MAPS_LOCAL_FLORIST
                    text: "ดอกไม้"
                }
            }
            GroupBackground {
                width: 128
                height: 128

                skin: GroupBackgroundAltSkin {
                }

                Patch {
                    glyph: Glyphicon.IMAGE_NATURE
                    text: "Seed"
                }
            }
        }
    }
    Specimen {
        title: "HorizontalDividerActionBarSkin"
        ground: Look.leaf

        Row {
            height: 32
            spacing: Look.gap

            PlainLabel {
                height: parent.height
                text: "Decks"
                color: Look.white
            }
            HorizontalDivider {
                skin: HorizontalDividerActionBarSkin {
                }
            }
            PlainLabel {
                height: parent.height
                text: "Edit"
                color: Look.white
            }
        }
    }
    Specimen {
        title: "ViewMenus"

        ViewMenus {
            items: [
                XButton {
                    width: 240
                    icon: Glyphicon.ACTION_HISTORY
                    label: "History"
                },
                XButton {
                    width: 240
                    icon: Glyphicon.ACTION_SETTINGS
                    label: "Setting"
                }
            ]
        }
    }

    // What a group background holds in these specimens.
    component Patch: Column {
        property alias glyph: glyph.text
        property alias text: label.text

        anchors.centerIn: parent
        spacing: Look.smallGap

        Glyph {
            id: glyph

            anchors.horizontalCenter: parent.horizontalCenter
            color: Look.leaf
        }
        PlainLabel {
            id: label

            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
