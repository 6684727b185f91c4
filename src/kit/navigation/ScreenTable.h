#pragma once

#include "ScreenId.h"

#include <QHash>
#include <QObject>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;

/// Knows the QML file of each screen. It belongs to an engine, and serves all of its navigators.
class ScreenTable : public QObject
{
    Q_OBJECT

public:
    ScreenTable(QHash<ScreenId::Id, QUrl> files, QQmlEngine *engine);

    static ScreenTable *of(const QQmlEngine *engine);

    /// Loaded on first use and then kept.
    QQmlComponent *component(ScreenId::Id screen);

private:
    QQmlEngine *m_engine;
    QHash<ScreenId::Id, QUrl> m_files;
    QHash<ScreenId::Id, QQmlComponent *> m_components;
};
