import QtQuick

// A segmented bar in an outlined pill.
ButtonBarBase {
    id: control

    // The labels of the segments.
    property var model: []
    // Tints the segments' backgrounds, never their labels.
    property color chromeColor: "transparent"
    property Component firstButton: ButtonBarWithBorderButtonFirstSkin {
    }
    property Component middleButton: ButtonBarWithBorderButtonSkin {
    }
    property Component lastButton: ButtonBarWithBorderButtonLastSkin {
    }

    function makeSegment(index: int): ButtonBarWithBorderButtonSkin {
        const isLast = index === model.length - 1;
        const factory = index === 0 ? firstButton : isLast ? lastButton : middleButton;
        return factory.createObject(control, {
                "text": model[index],
                "roundRight": isLast,
                "chromeColor": Qt.binding(() => control.chromeColor)
            }) as ButtonBarWithBorderButtonSkin;
    }
    function makeSegments() {
        const selected = Math.max(0, currentIndex);
        while (count > 0)
            removeItem(itemAt(0));
        setCurrentIndex(-1);
        for (let index = 0; index < model.length; ++index)
            addItem(makeSegment(index));
        setCurrentIndex(Math.min(selected, count - 1));
    }

    implicitWidth: 360
    implicitHeight: Look.touchSize + 2 * padding
    contentHeight: availableHeight
    padding: Look.outlineWidth

    Component.onCompleted: {
        makeSegments();
        modelChanged.connect(makeSegments);
    }

    background: Rectangle {
        objectName: "border"
        color: "transparent"
        radius: height / 2
        border.color: Look.leaf
        border.width: Look.outlineWidth
    }
}
