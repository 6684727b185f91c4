#pragma once

#include "CellLayout.h"
#include "Skinnable.h"

#include <QAbstractItemModel>

/// The items and the selection of a list whose skin places the cells with a DataGroup.
class SelectableList : public Skinnable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY itemsChanged)
    Q_PROPERTY(QQmlComponent *itemRenderer MEMBER m_itemRenderer NOTIFY itemRendererChanged)
    Q_PROPERTY(CellLayout *layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    using Skinnable::Skinnable;

    /// An array or a list model. An item is a text, or a record whose text is its field "label".
    QVariant dataProvider() const { return m_dataProvider; }
    void setDataProvider(const QVariant &provider);

    int count() const;
    QVariant itemAt(int index) const;
    QString labelAt(int index) const;
    virtual bool isItemEnabled(int) const { return true; }

    /// Makes the cells. Its root is an ItemRenderer.
    QQmlComponent *itemRenderer() const { return m_itemRenderer; }

    CellLayout *layout() const { return m_layout; }
    virtual void setLayout(CellLayout *layout);

    /// -1 for none. An index beyond the end selects the last item.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    /// Selects as the user does, so `change` follows if the selection moves.
    Q_INVOKABLE void choose(int index);

signals:
    void itemsChanged();
    void itemRendererChanged();
    void layoutChanged();
    /// The layout was replaced, or one of its settings changed.
    void placementChanged();
    void selectedIndexChanged();
    void change();

protected:
    /// Whether one item is selected whenever there is any.
    virtual bool requiresSelection() const { return false; }
    void componentComplete() override;

private:
    void watchModel();
    void reloadItems(int selectedIndex);
    void select(int index);

    QVariant m_dataProvider;
    QVariantList m_array;
    QPointer<QAbstractItemModel> m_model;
    QQmlComponent *m_itemRenderer = nullptr;
    QPointer<CellLayout> m_layout;
    int m_selectedIndex = -1;
};
