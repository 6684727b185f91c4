import QtQuick
import QtQuick.Layouts

// The green bar over a screen: navigation on the left, then the title, actions on the right.
Rectangle {
    id: bar

    property alias title: titleDisplay.text
    property alias titleName: titleDisplay.objectName
    property alias navigationContent: navigationGroup.children
    property alias actionContent: actionGroup.children

    implicitHeight: Look.barHeight
    color: Look.leaf

    ActionBarGroup {
        id: navigationGroup

        x: Look.smallGap
    }

    PlainLabel {
        id: titleDisplay

        anchors.left: navigationGroup.right
        anchors.leftMargin: navigationGroup.width > 0 ? 12 : Look.gap
        anchors.right: actionGroup.left
        anchors.rightMargin: Look.smallGap
        height: bar.height
        objectName: "titleDisplay"
        color: Look.white
        elide: Text.ElideRight
        font.pixelSize: Look.titleText
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Look.bodyText

        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    ActionBarGroup {
        id: actionGroup

        anchors.right: bar.right
        anchors.rightMargin: 12
    }

    component ActionBarGroup: RowLayout {
        anchors.verticalCenter: parent.verticalCenter
        spacing: Look.smallGap
    }
}
