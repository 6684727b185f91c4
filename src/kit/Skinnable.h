#pragma once

#include "LazyItem.h"

#include <QUrl>

#include <memory>

/// A component that holds values and leaves their drawing to a skin. A skin is an item with a
/// `required property host`; it fills its host, gives it its implicit size, and shows whichever
/// of the host's values it likes. It is not made until the host is first visible.
class Skinnable : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *skin READ skin WRITE setSkin NOTIFY skinChanged)
    /// Used while `skin` is not set. It is an address because a skin names its host's type, and
    /// two QML types cannot name each other.
    Q_PROPERTY(QUrl defaultSkin MEMBER m_defaultSkin)

public:
    explicit Skinnable(QQuickItem *parent = nullptr);

    QQmlComponent *skin() const { return m_skin; }
    void setSkin(QQmlComponent *skin);

signals:
    void skinChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &geometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void ensureSkin();
    void adoptImplicitSize();

    QPointer<QQmlComponent> m_skin;
    QUrl m_defaultSkin;
    std::unique_ptr<LazyItem> m_holder; ///< goes first, so the skin never sees its host gone
};
