import QtQuick
import Vocamo.Gallery
import Vocamo.Theme

GalleryPage {
    Specimen {
        title: "Check box: off, on, and both disabled"
        Repeater {
            model: 4
            CheckBoxSkin {
                required property int index

                text: "Thai"
                checked: index % 2
                enabled: index < 2
            }
        }
    }
    Specimen {
        title: "Favourite"
        Repeater {
            model: 4
            CheckBoxFavoriteSkin {
                required property int index

                text: "Like"
                checked: index % 2
                enabled: index < 2
            }
        }
    }
    Specimen {
        title: "Radio button"
        Repeater {
            model: 4
            RadioButtonSkin {
                required property int index

                text: "Daily"
                autoExclusive: false
                checked: index % 2
                enabled: index < 2
            }
        }
    }
    Specimen {
        title: "Radio button: under the pointer, held down, tinted"
        RadioButtonSkin {
            text: "Over"
            over: true
        }
        RadioButtonSkin {
            text: "Down"
            down: true
        }
        RadioButtonSkin {
            text: "Tinted"
            checked: true
            chromeColor: Look.water
        }
    }
    Specimen {
        title: "Switches"
        ground: Look.leaf
        Repeater {
            model: 4
            MyToggleSwitchSkin {
                required property int index

                checked: index % 2
                enabled: index < 2
            }
        }
        Repeater {
            model: 4
            MyToggleSwitchSkin_review {
                required property int index

                checked: index % 2
                enabled: index < 2
            }
        }
    }
    Specimen {
        title: "Slider"
        SliderSkin {
            value: 0.4
            Accessible.name: "Repeat"
        }
        SliderSkin {
            value: 0.4
            enabled: false
            Accessible.name: "Repeat"
        }
    }
}
