#include "CoreUpdateStep.h"

#include "AccountLog.h"

CoreUpdateStep::CoreUpdateStep(QString database, QByteArray key)
    : m_database(std::move(database))
    , m_key(std::move(key))
{
}

bool CoreUpdateStep::apply(const QString &name, const QList<SqlStatement> &statements)
{
    constexpr auto mode = EncryptedDatabase::Mode::Update;
    const auto run = [this](const SqlStatement &statement) {
        m_statement = statement;
        return m_connection->execute(statement.sql, statement.parameters);
    };

    logAccount(name + " : update");
    m_connection = std::make_unique<EncryptedDatabase>(database(), key(), mode);
    const bool applied = runTransaction(*m_connection, mode, statements, run).ok;
    m_connection.reset();
    logAccount(name + (applied ? " : true" : " : false"));
    return applied;
}

bool UpdateStep_2_2::update()
{
    return apply(
        "UpdateStep_2_2",
        {{"CREATE TABLE IF NOT EXISTS ov_push_notification_users (user_id INTEGER, "
          "pnu_device_id TEXT, pnu_platform INTEGER, pnu_service_id TEXT, pns_id INTEGER)"},
         {"CREATE TABLE IF NOT EXISTS settings (key VARCHAR(250), value TEXT)"}});
}

bool UpdateStep_2_3::update()
{
    return apply("UpdateStep_2_3",
                 {{"ALTER TABLE ov_glimra_notification ADD gn_readed BOOLEAN DEFAULT 0 NOT NULL"}});
}
