#pragma once

#include "DesktopPlatform.h"
#include "ModelLocator.h"

#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

/// A session that lasts as long as its page, with a word in focus, for components that store data.
class GallerySession : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GallerySession(QObject *parent = nullptr);

private:
    QTemporaryDir m_home;
    DesktopPlatform m_desktop{Settings{}};
    Platform m_platform = m_desktop.platform();
    ModelLocator m_locator{m_platform};
};
