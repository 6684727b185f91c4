import QtQuick
import Vocamo.Gallery
import Vocamo.Theme

GalleryPage {
    id: page

    readonly property var tabs: [tab("Decks", "home"), tab("Favorite", "favorite"), tab("History", "history"), tab("Setting", "setting")]

    function tab(label: string, picture: string): var {
        return {
            "label": label,
            "icon": `qrc:/assets/images/ico_${picture}.png`
        };
    }

    Specimen {
        title: "Navigator with its action bar and a view"

        ViewNavigatorSkin {
            id: navigator

            width: parent.width
            height: 140
            actionBar.title: "level 1.2"

            actionBar.navigationContent: ButtonBack {
            }
            actionBar.actionContent: MyToggleSwitchSkin {
                checked: true
            }

            ViewSkin {
                parent: navigator.contentGroup
                anchors.fill: parent

                PlainLabel {
                    padding: Look.gap
                    text: "A view draws only its content."
                }
            }
        }
        ActionBarSkin {
            width: parent.width
            title: "My Decks"

            actionContent: ButtonTextActionBarSkin {
                text: "Edit"
            }
        }
    }
    Specimen {
        title: "Tab bar, and disabled"
        ButtonBarSkin {
            width: parent.width
            model: page.tabs
        }
        ButtonBarSkin {
            width: parent.width
            model: page.tabs
            enabled: false
        }
    }
    Specimen {
        title: "Segmented bar, tinted, and disabled"
        ButtonBarWithBorderSkin {
            width: parent.width
            model: ["Week", "Month", "All"]
        }
        ButtonBarWithBorderSkin {
            width: parent.width
            model: ["Week", "Month", "All"]
            currentIndex: 1
            chromeColor: Look.sprout
        }
        ButtonBarWithBorderSkin {
            width: parent.width
            model: ["Week", "Month", "All"]
            currentIndex: 2
            enabled: false
        }
    }
    Specimen {
        title: "Scroll bars: normal, disabled, inactive"
        Repeater {
            model: 3
            VScrollBarSkin {
                required property int index

                height: 80
                size: index < 2 ? 0.6 : 1
                enabled: index !== 1
            }
        }
        Repeater {
            model: 3
            HScrollBarSkin {
                required property int index

                width: 80
                size: index < 2 ? 0.6 : 1
                enabled: index !== 1
            }
        }
    }
    Specimen {
        title: "Tabbed application with a list"
        TabbedApplicationSkin {
            width: parent.width
            height: 240
            tabs: page.tabs
            ScrollList {
                anchors.fill: parent
                model: ["Abundant", "Brave", "Curious", "Delicate", "Eager", "Faithful"]
                delegate: PlainLabel {
                    required property string modelData

                    padding: Look.gap
                    text: modelData
                }
            }
        }
    }
    Specimen {
        title: "Application with a card"
        ApplicationSkin {
            width: parent.width
            height: 240
            Card {
                x: Look.margin
                y: Look.margin
                width: parent.width - 2 * x
                height: 80
            }
        }
    }
}
