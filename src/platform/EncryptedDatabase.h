#pragma once

#include "SqlRow.h"

#include <memory>

struct sqlite3;

/// A connection to an SQLite file that is encrypted with a random 16-byte key.
/// A file that is missing, damaged or has another key makes every statement fail.
class EncryptedDatabase
{
public:
    enum class Mode { Read, Update, Create };

    EncryptedDatabase(const QString &path, const QByteArray &key, Mode mode);

    /// Runs one statement.
    SqlResult execute(const QString &sql, const SqlParameters &parameters = {});

    /// Runs any number of statements that have no parameters.
    bool executeScript(const QString &sql);

    /// Encrypts the whole file anew with another key.
    bool changeKey(const QByteArray &key);

private:
    SqlResult failure() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3 *)> m_handle;
};
