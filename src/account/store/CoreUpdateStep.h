#pragma once

#include "Transaction.h"

/// Turns a core database into the next version, in place.
class CoreUpdateStep
{
public:
    CoreUpdateStep(QString database, QByteArray key);
    virtual ~CoreUpdateStep() = default;

    /// True if the step has been applied. A step that fails changes nothing.
    virtual bool update() { return true; }

    QString database() const { return m_database; }
    QByteArray key() const { return m_key; }
    /// The connection to the file; null unless the step is being applied.
    const EncryptedDatabase *sqlConnection() const { return m_connection.get(); }
    /// The statement that was run last. After a failure it is the one to blame, if any is.
    const SqlStatement &sqlStatement() const { return m_statement; }

protected:
    bool apply(const QString &name, const QList<SqlStatement> &statements);

private:
    QString m_database;
    QByteArray m_key;
    std::unique_ptr<EncryptedDatabase> m_connection;
    SqlStatement m_statement;
};

/// From 2_2 to 2_3: adds the tables of the push registrations and of the settings.
class UpdateStep_2_2 final : public CoreUpdateStep
{
public:
    using CoreUpdateStep::CoreUpdateStep;
    bool update() override;
};

/// From 2_3 to 2_4: gives the notifications their read flag.
class UpdateStep_2_3 final : public CoreUpdateStep
{
public:
    using CoreUpdateStep::CoreUpdateStep;
    bool update() override;
};
