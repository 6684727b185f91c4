#pragma once

#include "Events.h"
#include "SqlRow.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class ShareData;
struct Platform;

/// A connection to the session database. Once its opening has failed, every statement fails.
class SQLiteManager : public QObject
{
    Q_OBJECT

public:
    /// Opens the session file and attaches, as `deckDb`, the deck that is current at this moment.
    /// A damaged deck fails the opening, so work that needs no deck uses ShareData's connection.
    explicit SQLiteManager(const ShareData &shareData);
    /// A connection that is not open yet.
    explicit SQLiteManager(const Platform &platform);
    ~SQLiteManager() override;

    enum class Opening {
        Opened,
        Failed, ///< perhaps for a while only, as when another program holds the file locked
        NoDatabase, ///< the file can be read, but not as a database
    };

    /// Never creates a file. `deckFile` is attached for reading if it exists.
    Opening open(const QString &sessionFile, const QString &deckFile = {});
    void close();

    /// Runs one statement. On success its rows are also announced by result().
    SqlResult query(const QString &sql, const SqlParameters &parameters = {});

    /// Whether the session file has a table of this name. Nothing if that cannot be read.
    std::optional<bool> hasTable(const QString &name);

    /// Runs `work` as one transaction, which is kept only if `work` gives true. They can nest.
    bool transaction(const std::function<bool()> &work);

    /// Empties all ten session tables, or none of them.
    bool cleanDB();

    /// The platform's time, to bind wherever SQL would say 'now'.
    QString now() const;

    /// Unscrambles a definition of a converted deck. A text stays as it is and NULL is empty.
    QString convertBytes(const QVariant &definition) const;

signals:
    void result(const ServiceVocamoEvent &event);

private:
    class Connection;

    SqlResult execute(const QString &sql, const SqlParameters &parameters = {});

    const Platform &m_platform;
    std::unique_ptr<Connection> m_connection;
};
