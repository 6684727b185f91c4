/*
 * Runs SQL on the session database, with the deck database attached read-only as deckDb when its
 * file exists. Statements pass through execute() to the Connection, which prepares each SQL text
 * once and reads all rows before returning. query() adds a signal for listeners, while internal
 * steps such as opening and savepoints use execute() directly. Failures are logged and returned as
 * results. After close() or a failed open(), every statement fails until open() succeeds.
 */
#include "SQLiteManager.h"

#include "Clock.h"
#include "DeckFiles.h"
#include "Files.h"
#include "ShareData.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

Q_LOGGING_CATEGORY(logSql, "vocamo.sql")

constexpr std::array sessionTables{
    "user_data",          "user_deck",      "user_def",   "user_fav",       "user_learn_list",
    "user_question_list", "user_read_flag", "user_score", "user_score_sum", "user_setting"};

/// Only a URI can tell SQLite not to create, or not to write, a file.
QString fileUri(const QString &path, const QString &mode)
{
    // Full encoding keeps special characters of the path out of the URI's syntax: a question mark
    // in a file name becomes %3F instead of starting the parameters.
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + "?mode=" + mode;
}

/// Qt would bind a null QString as NULL.
QVariant bindable(const QVariant &value)
{
    // An invalid QVariant is not text and still goes in as NULL.
    const bool isNullText = value.typeId() == QMetaType::QString && value.toString().isNull();
    return isNullText ? QString("") : value;
}

QList<SqlRow> readRows(QSqlQuery &statement)
{
    const QSqlRecord record = statement.record();
    QStringList columns;
    for (int column = 0; column < record.count(); ++column)
        columns << record.fieldName(column);

    QList<SqlRow> rows;
    while (statement.next()) {
        QVariantList values;
        values.reserve(columns.size());
        for (int column = 0; column < columns.size(); ++column) {
            QVariant value = statement.value(column);
            // Qt may return a typed null for NULL; rows hold an invalid QVariant instead, so there
            // is one form to test for.
            values << (value.isNull() ? QVariant() : std::move(value));
        }
        rows.emplaceBack(columns, std::move(values));
    }
    return rows;
}

/// Whether SQLite failed because the file holds no database, and not for a reason that may pass,
/// such as a lock.
bool isDamage(int failure)
{
    constexpr int corrupt = 11; // SQLITE_CORRUPT
    constexpr int notADatabase = 26; // SQLITE_NOTADB
    // The low byte of an extended code is its primary code: 267, a damaged virtual table, gives
    // 11.
    const int primaryCode = failure & 0xff;
    return primaryCode == corrupt || primaryCode == notADatabase;
}

} // namespace

/// An open handle with the statements that were prepared on it.
class SQLiteManager::Connection
{
public:
    // The object's address makes the connection name unique among living connections. This matters
    // when open() is called again, as the new connection is built before the old one is destroyed.
    explicit Connection(const QString &path)
        : m_database(QSqlDatabase::addDatabase("QSQLITE", QString::number(quintptr(this), 16)))
    {
        // Without this option SQLite would take the URI for a plain file name. It also lets ATTACH
        // accept a URI later.
        m_database.setConnectOptions("QSQLITE_OPEN_URI");
        m_database.setDatabaseName(fileUri(path, "rw"));
        m_database.open();
    }

    ~Connection()
    {
        // Qt lets a connection go only when nothing refers to it any more.
        const QString name = m_database.connectionName();
        m_statements.clear();
        m_database = {};
        QSqlDatabase::removeDatabase(name);
    }

    Q_DISABLE_COPY_MOVE(Connection)

    bool isOpen() const { return m_database.isOpen(); }
    /// SQLite's code for the reason why the last statement failed.
    int lastFailure() const { return m_lastFailure; }

    SqlResult execute(const QString &sql, const SqlParameters &parameters)
    {
        // Only a new SQL text creates a query here; a known one goes straight to binding its
        // values.
        const auto [entry, isNew] = m_statements.try_emplace(sql, m_database);
        QSqlQuery &statement = entry->second;
        statement.setForwardOnly(true);

        SqlResult result;
        if (!isNew || statement.prepare(sql)) {
            for (const auto &[name, value] : parameters.asKeyValueRange())
                statement.bindValue(name, bindable(value));
            if (statement.exec())
                result.rows = readRows(statement);
        }

        // Checked after reading, because a statement can also fail between two rows. The rows read
        // so far are then dropped.
        if (const QSqlError error = statement.lastError(); error.isValid()) {
            m_lastFailure = error.nativeErrorCode().toInt();
            // A failed statement must leave the cache, or the next call would take it for prepared
            // and skip prepare().
            m_statements.erase(entry);
            return {.error = error.text()};
        }
        statement.finish(); // lets go of the file's lock
        result.ok = true;
        return result;
    }

private:
    QSqlDatabase m_database;
    std::unordered_map<QString, QSqlQuery> m_statements;
    int m_lastFailure = 0;
};

SQLiteManager::SQLiteManager(const ShareData &shareData)
    : SQLiteManager(shareData.platform())
{
    open(shareData.sessionFile(), DeckFiles(shareData).database());
}

SQLiteManager::SQLiteManager(const Platform &platform)
    : m_platform(platform)
{
}

SQLiteManager::~SQLiteManager() = default;

SQLiteManager::Opening SQLiteManager::open(const QString &sessionFile, const QString &deckFile)
{
    Files::excludeFromBackup(sessionFile);
    m_connection = std::make_unique<Connection>(sessionFile);
    // SQLite notices a file that is no database only when it first reads its schema.
    Opening opening = Opening::Opened;
    // If the file could not even be opened, no statement has run and lastFailure() is still 0, so
    // the outcome is Failed. NoDatabase needs a damage code from this first read.
    if (!m_connection->isOpen() || !execute("SELECT count(*) FROM sqlite_master"))
        opening = isDamage(m_connection->lastFailure()) ? Opening::NoDatabase : Opening::Failed;

    // A missing deck file is no failure: the session opens without deckDb, and only statements
    // that name it will fail.
    if (opening == Opening::Opened && QFileInfo(deckFile).isFile()) {
        Files::excludeFromBackup(deckFile);
        if (!execute("ATTACH :file AS deckDb", {{":file", fileUri(deckFile, "ro")}}))
            opening = Opening::Failed;
    }
    // Closing discards the connection along with its failure code, so the code has to be evaluated
    // before this.
    if (opening != Opening::Opened)
        close();
    return opening;
}

void SQLiteManager::close()
{
    m_connection.reset();
}

SqlResult SQLiteManager::query(const QString &sql, const SqlParameters &parameters)
{
    SqlResult outcome = execute(sql, parameters);
    // Directly connected listeners run before the caller gets the outcome. A failure emits nothing
    // and shows only in the return value.
    if (outcome) {
        ServiceVocamoEvent event(ServiceVocamoEvent::RESULT);
        event.dp = outcome.rows;
        emit result(event);
    }
    return outcome;
}

// Looks in the session database only, not in deckDb. An empty optional means the lookup itself
// failed, which callers must not take for a missing table. The count always yields one row, so
// first() has something to return.
std::optional<bool> SQLiteManager::hasTable(const QString &name)
{
    const SqlResult tables =
        execute("SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' AND name = :name",
                {{":name", name}});
    return tables ? std::optional(tables.rows.first().integer("n") > 0) : std::nullopt;
}

// Savepoints, unlike BEGIN, can be nested, and SQLite applies a repeated name to the innermost
// one, so `work` may call transaction() itself. If `work` returns false or the release fails, its
// changes are undone. ROLLBACK TO leaves the savepoint in place, which is why a RELEASE has to
// follow it.
bool SQLiteManager::transaction(const std::function<bool()> &work)
{
    if (!execute("SAVEPOINT work"))
        return false;
    if (work() && execute("RELEASE work"))
        return true;

    // If even this fails, a full disk has either ended the transaction or it must be ended whole.
    if (!execute("ROLLBACK TO work") || !execute("RELEASE work"))
        execute("ROLLBACK");
    return false;
}

bool SQLiteManager::cleanDB()
{
    return transaction([this] {
        // Stops at the first table that fails, and the false result rolls back the deletions
        // before it. Listeners hear of each deletion before the transaction has ended.
        return std::ranges::all_of(sessionTables, [this](const char *table) {
            return query(QString("DELETE FROM ") + table).ok;
        });
    });
}

QString SQLiteManager::now() const
{
    // Fixed widths with the largest unit first make the text sort in order of time.
    return m_platform.clock.now().toString(u"yyyy-MM-dd HH:mm:ss.zzz");
}

QString SQLiteManager::convertBytes(const QVariant &definition) const
{
    if (definition.typeId() != QMetaType::QByteArray)
        return definition.toString();

    // Works on a copy, shifting each byte back before the UTF-8 is read, since the shifted bytes
    // need not be valid text. The result wraps within a byte: with a shift of 1, 66 becomes 65 and
    // 0 becomes 255.
    QByteArray bytes = definition.toByteArray();
    for (char &byte : bytes)
        byte = char(byte - m_platform.settings.definitionShift);
    return QString::fromUtf8(bytes);
}

SqlResult SQLiteManager::execute(const QString &sql, const SqlParameters &parameters)
{
    SqlResult outcome = m_connection ? m_connection->execute(sql, parameters)
                                     : SqlResult{.error = "The database is not open"};
    if (!outcome)
        qCWarning(logSql) << outcome.error;
    return outcome;
}
