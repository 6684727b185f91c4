/*
 * Wraps one SQLCipher connection. The constructor opens the file and sets its key; execute() then
 * runs a single statement with named parameters and gathers its rows, and executeScript() runs
 * several statements without giving rows. If opening fails, the handle is left null, and later
 * calls report a failure instead of reaching SQLite. No error is thrown, so callers must look at
 * the results.
 */
#include "EncryptedDatabase.h"

#include "Files.h"

#include <QFile>

#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)>;

// Read and Update fail if the file does not exist; only Create may make it.
int openFlags(EncryptedDatabase::Mode mode)
{
    switch (mode) {
    case EncryptedDatabase::Mode::Read:
        return SQLITE_OPEN_READONLY;
    case EncryptedDatabase::Mode::Update:
        return SQLITE_OPEN_READWRITE;
    case EncryptedDatabase::Mode::Create:
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    Q_UNREACHABLE();
}

// SQLITE_TRANSIENT makes SQLite copy the bytes at once, which is needed because the local arrays
// are gone before the statement runs. An invalid QVariant becomes NULL, a bool 0 or 1, and a type
// without its own case is stored as its text.
int bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(statement, index);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
}

QVariant columnValue(sqlite3_stmt *statement, int column)
{
    // The data is asked for before its length, the order that SQLite prescribes. QByteArray copies
    // it, since the pointer does not outlast the next step.
    const auto bytes = [&] {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, column));
        return QByteArray(data, sqlite3_column_bytes(statement, column));
    };
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return QString::fromUtf8(bytes());
    case SQLITE_BLOB:
        return bytes();
    // NULL becomes an invalid QVariant, which bindValue() turns back into NULL.
    default:
        return {};
    }
}

} // namespace

// The inner object is opened for Update, so it does not enter the journal branch again, and its
// count makes SQLite read the file and so roll back. A wrong key is not noticed here: SQLCipher
// finds out at the first read, so it is the first statement that fails.
EncryptedDatabase::EncryptedDatabase(const QString &path, const QByteArray &key, Mode mode)
    : m_handle(nullptr, sqlite3_close_v2)
{
    // A write that was cut off, by a kill or a power cut, leaves its journal behind. Only a writer
    // can roll it back, and until then every reader would find nothing in the file.
    if (mode == Mode::Read && QFile::exists(path + "-journal"))
        EncryptedDatabase(path, key, Mode::Update)
            .executeScript("SELECT count(*) FROM sqlite_master");

    sqlite3 *handle = nullptr;
    const int opened = sqlite3_open_v2(path.toUtf8().data(), &handle, openFlags(mode), nullptr);
    // SQLite can give a handle even when opening fails, so it is owned before the result is
    // examined.
    m_handle.reset(handle);
    if (opened == SQLITE_OK && mode == Mode::Create)
        Files::keepToOwner(path);

    // A random key needs no stretching, which would cost 27 ms at every open.
    if (opened != SQLITE_OK || key.isEmpty()
        || sqlite3_key(handle, key.data(), int(key.size())) != SQLITE_OK
        || !executeScript("PRAGMA kdf_iter = 1; PRAGMA cipher_page_size = 1024;"))
        m_handle.reset();
}

SqlResult EncryptedDatabase::execute(const QString &sql, const SqlParameters &parameters)
{
    sqlite3_stmt *prepared = nullptr;
    if (m_handle)
        sqlite3_prepare_v2(m_handle.get(), sql.toUtf8().data(), -1, &prepared, nullptr);
    // Frees the statement on every way out. It is null if the database is not open or the SQL
    // could not be prepared.
    const Statement statement(prepared, sqlite3_finalize);
    if (!statement)
        return failure();

    for (const auto &[name, value] : parameters.asKeyValueRange()) {
        // A name that the SQL does not contain gives index 0, which SQLite refuses to bind, so a
        // misspelt parameter fails the call. A parameter of the SQL that gets no value is read as
        // NULL.
        const int index = sqlite3_bind_parameter_index(prepared, name.toUtf8().data());
        if (bindValue(prepared, index, value) != SQLITE_OK)
            return failure();
    }

    QStringList columns;
    for (int column = 0; column < sqlite3_column_count(prepared); ++column)
        columns << QString::fromUtf8(sqlite3_column_name(prepared, column));

    SqlResult result{.ok = true};
    // A query with two rows steps through ROW, ROW, DONE; an INSERT without RETURNING is DONE at
    // once.
    int step = sqlite3_step(prepared);
    for (; step == SQLITE_ROW; step = sqlite3_step(prepared)) {
        QVariantList values;
        for (int column = 0; column < columns.size(); ++column)
            values << columnValue(prepared, column);
        result.rows.emplaceBack(columns, std::move(values));
    }
    // An error halfway discards the rows gathered so far, so a result never passes for complete
    // when it is not.
    return step == SQLITE_DONE ? result : failure();
}

// Stops at the first statement that fails. What ran before it stays in effect, unless the script
// opened a transaction.
bool EncryptedDatabase::executeScript(const QString &sql)
{
    return m_handle
           && sqlite3_exec(m_handle.get(), sql.toUtf8().data(), nullptr, nullptr, nullptr)
                  == SQLITE_OK;
}

// The check uses a second connection with the new key. Counting the rows of sqlite_master forces a
// page to be decrypted, which fails unless the file really has that key.
bool EncryptedDatabase::changeKey(const QByteArray &key)
{
    // SQLCipher also answers "OK" when it has rolled the change back, so the file is read again.
    return m_handle && sqlite3_rekey(m_handle.get(), key.data(), int(key.size())) == SQLITE_OK
           && EncryptedDatabase(sqlite3_db_filename(m_handle.get(), "main"), key, Mode::Read)
                  .executeScript("SELECT count(*) FROM sqlite_master");
}

// SQLite keeps only the message of the latest call on the connection, so this must come before any
// other call on it.
SqlResult EncryptedDatabase::failure() const
{
    return {.error = m_handle ? sqlite3_errmsg(m_handle.get()) : "the database is not open"};
}
