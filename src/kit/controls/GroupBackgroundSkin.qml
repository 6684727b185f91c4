import QtQuick
import Vocamo.Kit
import Vocamo.Theme

Card {
    required property GroupBackground host
}
