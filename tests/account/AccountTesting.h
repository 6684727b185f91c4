#pragma once

#include "CoreConnecter.h"
#include "ServiceExternalAuthenication.h"
#include "ServiceLogin.h"
#include "TestPlatform.h"
#include "TestServer.h"
#include "Testing.h"

/// Runs a statement on the core database, behind the connectors' backs.
SqlResult coreSql(const Platform &platform, const QString &sql);

/// Makes every "INSERT" or "DELETE" on a core table fail from now on.
void breakTable(const Platform &platform, const QString &table, const QString &operation);

/// The values of one field of each record.
template<typename Record, typename Field>
QList<int> idsOf(const QList<Record> &records, Field Record::*id)
{
    QList<int> ids;
    for (const Record &record : records)
        ids << int(record.*id);
    return ids;
}

/// Services that talk to the local server over real sockets. Each way in which one of their
/// requests ends is written down: "result demo", "fault 0 <message>" or "expired <message>".
class ServiceFixture : public testing::Test
{
protected:
    ServiceFixture();

    /// New services, which hold the token that is stored now.
    ServiceLogin &newLogin();
    ServiceExternalAuthenication &newExternal();

    /// Signs the demo account in by password, over HTTPS.
    void login(ServiceLogin &service, const QString &password = Accounts::demo.password);

    /// Waits for the running request to end. If it ends twice, both endings show.
    QString ending();

    /// The names of the forms that the server has received, in order.
    QStringList posted() const;
    Token issue(TokenLifetimes lifetimes = {});
    std::optional<Token> storedToken() const;
    std::optional<User> storedUser() const;

    static inline const QString appId = "14886";
    static inline const QString generalFault =
        "fault 0 Error : Unknow error, Please check your internet connection.";
    static inline const QString storeFault = "fault 0 Error : Cannot write local content.";

    TestServer server;
    TestPlatform world{server.settings()};
    Platform &platform = world.platform;
    QStringList endings;

private:
    void listenForFaults(CoreService *service);

    QObject m_services;
};
