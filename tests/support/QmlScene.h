#pragma once

#include "WindowDriver.h"

#include <QQuickView>

/// A window that shows a piece of QML, for testing components by themselves.
class QmlScene : public WindowDriver
{
public:
    /// `qml` is a whole document with its imports. Its root item fills the window.
    explicit QmlScene(const QByteArray &qml, QSize size = {480, 800});

    QQuickItem *root() const { return m_view.rootObject(); }

private:
    QQuickView m_view;
};
