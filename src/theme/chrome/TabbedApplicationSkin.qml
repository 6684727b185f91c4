import QtQuick

// The frame of an application that is one tabbed navigator. Its children are the tabs' content.
Item {
    readonly property alias tabbedNavigator: navigator
    property alias tabs: navigator.tabs
    default property alias content: navigator.content

    opacity: enabled ? 1 : Look.disabledOpacity

    // Disabling reaches the navigator too, which must not fade a second time.
    TabbedViewNavigatorSkin {
        id: navigator

        anchors.fill: parent
        opacity: 1
    }
}
