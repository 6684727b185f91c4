/*
 * Presents a list of gadget records to item views without a hand-written role table. A role is
 * Qt::UserRole plus the index of a property in the record's meta-object, and roleNames() and
 * data() must agree on that sum. Each change to m_records goes through a method that also notifies
 * the views.
 */
#pragma once

#include <QAbstractListModel>
#include <QMetaProperty>

/// A list of records for a view. `Record` is a Q_GADGET, and each of its properties is a role.
template<typename Record>
class RecordModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    const QList<Record> &records() const { return m_records; }
    // The row must exist; hasRow() tells. The same goes for replace() and remove().
    const Record &at(int row) const { return m_records.at(row); }
    bool hasRow(int row) const { return row >= 0 && row < m_records.size(); }

    void reset(QList<Record> records)
    {
        beginResetModel();
        m_records = std::move(records);
        endResetModel();
    }

    void append(const QList<Record> &records)
    {
        // With no records the last row would come before the first, a range that beginInsertRows()
        // does not allow.
        if (records.isEmpty())
            return;
        // The range is inclusive: two records added to three take rows 3 to 4.
        beginInsertRows({}, rowCount(), rowCount() + int(records.size()) - 1);
        m_records += records;
        endInsertRows();
    }

    void replace(int row, Record record)
    {
        m_records[row] = std::move(record);
        // With no roles named, views take all of them as changed.
        emit dataChanged(index(row), index(row));
    }

    void remove(int row)
    {
        beginRemoveRows({}, row, row);
        m_records.removeAt(row);
        endRemoveRows();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat list: rows have no children of their own.
        return parent.isValid() ? 0 : int(m_records.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const QMetaProperty property = Record::staticMetaObject.property(role - Qt::UserRole);
        return hasRow(index.row()) ? property.readOnGadget(&at(index.row())) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        // The first property gets Qt::UserRole, the second Qt::UserRole + 1. Reordering the
        // record's properties therefore shifts the role numbers but not the names.
        for (int property = 0; property < Record::staticMetaObject.propertyCount(); ++property)
            names[Qt::UserRole + property] = Record::staticMetaObject.property(property).name();
        return names;
    }

private:
    QList<Record> m_records;
};
