import QtQuick
import Vocamo.Theme

// The emblem of a type of deck. An unknown type gets that of a word deck.
Picture {
    required property string deckType

    source: `qrc:/assets/images/deck_${deckType === "sentence" || deckType === "socithai" ? deckType : "word"}.png`
}
