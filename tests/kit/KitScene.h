#pragma once

#include "QmlScene.h"

/// A window whose root item has `content`, with the kit's modules imported.
class KitScene : public QmlScene
{
public:
    explicit KitScene(const QByteArray &content, QSize size = {480, 800})
        : QmlScene("import QtQuick\nimport Vocamo.Icons\nimport Vocamo.Kit\nItem {" + content + "}",
                   size)
    {
    }

    /// Where the item is drawn in the window.
    QRectF boundsOf(const QString &target) const
    {
        const QQuickItem *shown = item(target);
        return shown->mapRectToScene({{}, shown->size()});
    }
};
