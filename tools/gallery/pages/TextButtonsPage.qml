import QtQuick
import Vocamo.Gallery
import Vocamo.Icons
import Vocamo.Theme

GalleryPage {
    Specimen {
        title: "Filled: up, down, disabled"
        ButtonStates {
            ButtonTextSkin {
                text: "Sign in"
            }
        }
        ButtonStates {
            ButtonGlyphSkin {
                text: Glyphicon.CONTENT_ADD
                Accessible.name: "Add"
            }
        }
    }
    Specimen {
        title: "Outlined"
        ButtonStates {
            ButtonOutlineSkin {
                text: "Sign in"
            }
        }
    }
    Specimen {
        title: "Label alone"
        ButtonStates {
            ButtonTextAltSkin {
                text: "Edit"
            }
        }
        ButtonStates {
            ButtonGlyphAltSkin {
                text: Glyphicon.ACTION_DELETE
                Accessible.name: "Delete"
            }
        }
    }
    Specimen {
        title: "Action bar"
        ground: Look.leaf
        ButtonStates {
            ButtonTextActionBarSkin {
                text: "Done"
            }
        }
        ButtonStates {
            ButtonGlyphActionBarSkin {
                text: Glyphicon.CONTENT_ADD
                Accessible.name: "Add"
            }
        }
    }
    Specimen {
        title: "Option"
        ButtonStates {
            ButtonOptionTextSkin {
                text: "Help"
            }
        }
    }
    Specimen {
        title: "Record and Compare"
        ButtonStates {
            ButtonRec {
            }
        }
        ButtonStates {
            ButtonCompare {
            }
        }
    }
    Specimen {
        title: "Record and Compare under the pointer"
        ButtonRec {
            over: true
        }
        ButtonCompare {
            over: true
        }
    }
}
