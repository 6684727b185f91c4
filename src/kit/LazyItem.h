#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

/// Makes its one child only while it is active. It takes that child's implicit size and gives the
/// child its own size. Qt 6.4's Loader cannot do this in a file whose components are bound.
class LazyItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlComponent *content MEMBER m_content)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)

public:
    using QQuickItem::QQuickItem;

    bool isActive() const { return m_isActive; }
    void setActive(bool active);
    QQuickItem *item() const { return m_item; }

    /// Replaces the child with one made from `component`, for an owner that is written in C++.
    void load(QQmlComponent &component, const QVariantMap &initialProperties = {});
    void dropItem();

signals:
    void activeChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &geometry, const QRectF &oldGeometry) override;

private:
    void makeItem();
    void fit();

    QQmlComponent *m_content = nullptr;
    QPointer<QQuickItem> m_item;
    bool m_isActive = true;
};
