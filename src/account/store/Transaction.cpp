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

SqlResult runTransaction(EncryptedDatabase &database, EncryptedDatabase::Mode mode,
                         const QList<SqlStatement> &statements,
                         const std::function<SqlResult(const SqlStatement &)> &run)
{
    SqlResult result =
        database.execute(mode == EncryptedDatabase::Mode::Read ? "BEGIN" : "BEGIN IMMEDIATE");
    for (const SqlStatement &statement : statements) {
        if (result)
            result = run(statement);
    }
    if (!result)
        return logged(result);

    const SqlResult commit = database.execute("COMMIT");
    return commit ? result : logged(commit);
}

SqlResult runTransaction(const QString &path, const QByteArray &key, EncryptedDatabase::Mode mode,
                         const QList<SqlStatement> &statements)
{
    EncryptedDatabase database(path, key, mode);
    return runTransaction(database, mode, statements, [&](const SqlStatement &statement) {
        return database.execute(statement.sql, statement.parameters);
    });
}
