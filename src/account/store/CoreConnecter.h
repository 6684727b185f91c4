#pragma once

#include "Transaction.h"

#include <optional>

struct Platform;

/// The base of the connectors, each of which holds all SQL on one table of the encrypted core
/// database. Every operation is one transaction on a connection of its own. One that fails changes
/// nothing: a write gives false and a read its empty result.
class CoreConnecter
{
public:
    /// `folder` names the database's folder in application storage; empty is the default.
    explicit CoreConnecter(const Platform &platform, const QString &folder = {});

    /// The path of the database. A missing file is first made, by upgrading one of an older version
    /// or else from the empty copy that is embedded in the app.
    QString FILE_DB() const;
    QByteArray KEY_DB() const { return m_key; }

protected:
    bool write(const QString &sql, const SqlParameters &parameters = {}) const;
    bool writeAll(const QList<SqlStatement> &statements) const;

    /// Runs the statement that `statementFor` gives for each record, all in one transaction.
    template<typename Record, typename StatementFor>
    bool writeEach(const QList<Record> &records, StatementFor statementFor) const
    {
        QList<SqlStatement> statements;
        for (const Record &record : records)
            statements << statementFor(record);
        return writeAll(statements);
    }

    SqlResult read(const QString &sql, const SqlParameters &parameters = {}) const;

    /// The first row as a record made by `recordFrom`, if there is a row.
    template<typename Record>
    std::optional<Record> readOne(Record (*recordFrom)(const SqlRow &), const QString &sql,
                                  const SqlParameters &parameters = {}) const
    {
        const SqlResult result = read(sql, parameters);
        return result.rows.isEmpty() ? std::nullopt
                                     : std::optional(recordFrom(result.rows.first()));
    }

    /// One column of the first row; an invalid QVariant, and so 0, if there is no row.
    QVariant readValue(const char *column, const QString &sql,
                       const SqlParameters &parameters = {}) const;

    QDateTime now() const;

private:
    void createFile(const QString &path) const;
    bool writeFreshCopy(const QString &path) const;

    const Platform &m_platform;
    QString m_folder;
    QByteArray m_key;
};
