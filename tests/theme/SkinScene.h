#pragma once

#include "QmlScene.h"

/// A window that shows one control, written as QML that may use the theme and the icons.
class SkinScene : public QmlScene
{
public:
    explicit SkinScene(const QByteArray &control)
        : QmlScene("import QtQuick; import Vocamo.Icons; import Vocamo.Theme; Item { " + control
                   + " }")
        , skin(root()->childItems().first())
    {
    }

    QQuickItem *const skin;
};

inline QRectF geometryOf(const QQuickItem *item)
{
    return {item->position(), item->size()};
}
