import QtQuick
import Vocamo.Kit

CarouselSkin {
    flickableDirection: Flickable.HorizontalFlick
}
