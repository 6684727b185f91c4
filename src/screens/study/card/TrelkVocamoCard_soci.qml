import QtQuick

// The card of a socithai deck.
FlipCard {
    objectName: "TrelkVocamoCard_soci"
}
