import QtQuick
import Vocamo.Gallery
import Vocamo.Theme

GalleryPage {
    Specimen {
        title: "OK and Cancel: up, down, disabled"
        ButtonStates {
            ButtonOK {
            }
        }
        ButtonStates {
            ButtonCancel {
            }
        }
    }
    Specimen {
        title: "Back"
        ground: Look.leaf
        ButtonStates {
            ButtonBack {
            }
        }
    }
    Specimen {
        title: "Quiz"
        ButtonStates {
            ButtonStop {
            }
        }
        ButtonStates {
            ButtonSkip {
            }
        }
        ButtonStates {
            ButtonNext3 {
            }
        }
    }
    Specimen {
        title: "Card: the same in every state"
        ButtonPrev2 {
        }
        ButtonRec2 {
        }
        ButtonCompare2 {
        }
        ButtonNext2 {
        }
    }
    Specimen {
        title: "Menu sections"
        ButtonStates {
            ButtonMenuHome {
            }
        }
        ButtonStates {
            ButtonMenuFav {
            }
        }
        ButtonStates {
            ButtonMenuHistory {
            }
        }
        ButtonStates {
            ButtonMenuSetting {
            }
        }
        ButtonStates {
            ButtonMenuMore {
            }
        }
    }
    Specimen {
        title: "Menu editors"
        ButtonStates {
            ButtonMenuBarSelectAll {
            }
        }
        ButtonStates {
            ButtonMenuBarDelete {
            }
        }
        ButtonStates {
            ButtonMenuBarClearAll {
            }
        }
    }
}
