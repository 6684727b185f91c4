/*
 * Creates the QML component of a screen at its first request and keeps it for later ones. The
 * table is a child of the engine, which is how of() finds it.
 */
#include "ScreenTable.h"

#include <QQmlComponent>
#include <QQmlEngine>

ScreenTable::ScreenTable(QHash<ScreenId::Id, QUrl> files, QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_files(std::move(files))
{
}

ScreenTable *ScreenTable::of(const QQmlEngine *engine)
{
    return engine->findChild<ScreenTable *>(QString(), Qt::FindDirectChildrenOnly);
}

QQmlComponent *ScreenTable::component(ScreenId::Id screen)
{
    // A reference into the hash, so the assignment below also stores the new component.
    QQmlComponent *&component = m_components[screen];
    if (!component)
        component = new QQmlComponent(m_engine, m_files.value(screen), this);
    return component;
}
