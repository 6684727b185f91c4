#pragma once

#include "EncryptedDatabase.h"

#include <functional>

struct SqlStatement
{
    QString sql;
    SqlParameters parameters;
};

/// Completes a command such as "INSERT INTO settings" with a column for each of the parameters,
/// which are named after their columns.
SqlStatement insertion(const QString &command, const SqlParameters &parameters);

/// Has `run` execute the statements inside one transaction of `database`, up to the first that
/// fails. After a failure the caller closes the connection, which rolls the transaction back.
SqlResult runTransaction(EncryptedDatabase &database, EncryptedDatabase::Mode mode,
                         const QList<SqlStatement> &statements,
                         const std::function<SqlResult(const SqlStatement &)> &run);

/// Opens an encrypted file, runs all of `statements` or none, and closes the file again.
/// Gives the rows of the last statement.
SqlResult runTransaction(const QString &path, const QByteArray &key, EncryptedDatabase::Mode mode,
                         const QList<SqlStatement> &statements);
