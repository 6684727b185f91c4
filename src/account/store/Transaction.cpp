#include "Transaction.h"

#include "AccountLog.h"

namespace {

SqlResult logged(const SqlResult &failure)
{
    logAccount("Error : " + failure.error);
    return failure;
}

} // namespace

SqlStatement insertion(const QString &command, const SqlParameters &parameters)
{
    const QString names = parameters.keys().join(", ");
    const QString columns = QString(names).remove(u':');
    return {QString("%1 (%2) VALUES (%3)").arg(command, columns, names), parameters};
}

SqlResult runTransaction(const QString &path, const QByteArray &key, EncryptedDatabase::Mode mode,
                         const QList<SqlStatement> &statements)
{
    // Closing the connection rolls back whatever was not committed.
    EncryptedDatabase database(path, key, mode);

    SqlResult result =
        database.execute(mode == EncryptedDatabase::Mode::Read ? "BEGIN" : "BEGIN IMMEDIATE");
    for (const SqlStatement &statement : statements) {
        if (result)
            result = database.execute(statement.sql, statement.parameters);
    }
    if (!result)
        return logged(result);

    const SqlResult commit = database.execute("COMMIT");
    return commit ? result : logged(commit);
}
