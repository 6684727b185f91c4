#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

/// The values of a statement's named parameters, keyed with their colon: {{":wid", 12}}.
/// An invalid QVariant is NULL; a null QString is the empty text.
using SqlParameters = QVariantMap;

/// The whole-number part of a number or of a text that holds one; 0 for anything else.
int toInteger(const QVariant &value);

/// One result row, keyed by column name or alias.
class SqlRow
{
public:
    SqlRow(QStringList columns, QVariantList values);

    /// In SQLite's own type: qint64, double, QString or QByteArray. NULL is an invalid QVariant.
    QVariant value(const char *column) const;
    QString text(const char *column) const { return value(column).toString(); }
    int integer(const char *column) const { return toInteger(value(column)); }
    const QVariantList &values() const { return m_values; }

private:
    QStringList m_columns; ///< shared by all rows of a result
    QVariantList m_values;
};

/// What a statement gave. It tests true if the statement succeeded; a failure has no rows.
struct SqlResult
{
    bool ok = false;
    QList<SqlRow> rows;
    QString error;

    explicit operator bool() const { return ok; }

    /// The rows as records, each made by `read`.
    template<typename Read>
    auto map(Read read) const
    {
        QList<std::invoke_result_t<Read, const SqlRow &>> records;
        records.reserve(rows.size());
        for (const SqlRow &row : rows)
            records.append(read(row));
        return records;
    }
};
