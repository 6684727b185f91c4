/*
 * Compiles a QML text in a view of its own, shows it, and attaches the driver last, once the root
 * item is in place.
 */
#include "QmlScene.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <stdexcept>

QmlScene::QmlScene(const QByteArray &qml, QSize size)
{
    const QUrl url("qrc:/Scene.qml");
    m_view.engine()->addImportPath("qrc:/qt/qml");
    // Owned by the view, it is also deleted when the constructor throws.
    auto *component = new QQmlComponent(m_view.engine(), &m_view);
    component->setData(qml, url);
    QObject *root = component->create();
    if (!root)
        throw std::runtime_error(component->errorString().toStdString());

    m_view.setResizeMode(QQuickView::SizeRootObjectToView);
    m_view.resize(size);
    m_view.setContent(url, component, root);
    m_view.show();
    attach(&m_view);
}
