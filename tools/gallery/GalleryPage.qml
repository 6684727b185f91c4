import QtQuick
import Vocamo.Theme

// The root of a page: a column of specimens.
Column {
    padding: Look.margin
    spacing: Look.margin
}
