/*
 * Holds a list's items, from an item model or an array, and keeps the selected index in step with
 * them. New or changed items go through reloadItems(), and the index is written only in select(),
 * which also limits it to the items. choose() adds the `change` signal to what setSelectedIndex()
 * does.
 */
#include "SelectableList.h"

#include <algorithm>

void SelectableList::setDataProvider(const QVariant &provider)
{
    // Otherwise rows changing in the old model would still shift the selection.
    if (m_model)
        m_model->disconnect(this);
    m_dataProvider = provider;
    m_model = qobject_cast<QAbstractItemModel *>(provider.value<QObject *>());
    m_array = m_model ? QVariantList() : provider.value<QVariantList>();
    if (m_model)
        watchModel();
    reloadItems(m_selectedIndex);
}

int SelectableList::count() const
{
    return m_model ? m_model->rowCount() : int(m_array.size());
}

QVariant SelectableList::itemAt(int index) const
{
    if (!m_model)
        return m_array.value(index);
    // A row becomes a record keyed by role name, so labelAt() can treat it like a record from an
    // array.
    QVariantMap record;
    const QHash<int, QByteArray> roles = m_model->roleNames();
    for (const auto &[role, name] : roles.asKeyValueRange())
        record.insert(name, m_model->index(index, 0).data(role));
    return record;
}

QString SelectableList::labelAt(int index) const
{
    const QVariant item = itemAt(index);
    // A plain text gives an empty map, so the fallback, the item itself, becomes the label.
    return item.toMap().value("label", item).toString();
}

void SelectableList::setLayout(CellLayout *layout)
{
    if (m_layout)
        disconnect(m_layout, &CellLayout::changed, this, &SelectableList::placementChanged);
    m_layout = layout;
    if (layout)
        connect(layout, &CellLayout::changed, this, &SelectableList::placementChanged);
    emit layoutChanged();
    emit placementChanged();
}

void SelectableList::setSelectedIndex(int index)
{
    if (index >= 0 || !requiresSelection())
        select(index);
}

void SelectableList::choose(int index)
{
    const int before = m_selectedIndex;
    setSelectedIndex(index);
    // Compares the result, not the request: with three items and index 2 selected, choose(7) ends
    // at 2 again and emits nothing.
    if (m_selectedIndex != before)
        emit change();
}

void SelectableList::componentComplete()
{
    Skinnable::componentComplete();
    select(m_selectedIndex);
}

/// The selection stays with its item while others come and go.
void SelectableList::watchModel()
{
    using Model = QAbstractItemModel;
    // With index 4 selected, inserting rows 2 to 3 moves the selection to 6. With none selected,
    // -1 is below any row and stays.
    connect(m_model, &Model::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        reloadItems(m_selectedIndex + (m_selectedIndex >= first ? last - first + 1 : 0));
    });
    // With index 5 selected, removing rows 1 to 2 gives 3. If the selected row itself goes, a
    // required selection passes to the item that moved up to `first`, or to the last one if none
    // did.
    connect(m_model, &Model::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        if (m_selectedIndex > last)
            reloadItems(m_selectedIndex - (last - first + 1));
        else if (m_selectedIndex >= first)
            reloadItems(requiresSelection() ? first : -1);
        else
            reloadItems(m_selectedIndex);
    });

    const auto reload = [this] { reloadItems(m_selectedIndex); };
    connect(m_model, &Model::dataChanged, this, reload);
    connect(m_model, &Model::layoutChanged, this, reload);
    connect(m_model, &Model::modelReset, this, reload);
    connect(m_model, &Model::rowsMoved, this, reload);
    // The QPointer is already null when this arrives, so setDataProvider() does not touch the
    // dying model.
    connect(m_model, &Model::destroyed, this, [this] { setDataProvider({}); });
}

void SelectableList::reloadItems(int selectedIndex)
{
    // The index is corrected first, so that listeners to itemsChanged() find one that fits the new
    // items.
    select(selectedIndex);
    emit itemsChanged();
}

// The upper limit is applied last, so an empty list gives -1 even where a selection is required: 0
// is cut to -1.
void SelectableList::select(int index)
{
    // QML may set the index before the items.
    if (isComponentComplete())
        index = std::min(std::max(index, requiresSelection() ? 0 : -1), count() - 1);
    if (std::exchange(m_selectedIndex, index) != index)
        emit selectedIndexChanged();
}
