/*
 * Runs the server inside the test and steps in before each answer: a request is logged, then
 * either answered or handed to a fault set for its name. Faults that leave an exchange open record
 * it in m_stalled, from where release() and sendMore() carry it on. goDown() and goUp() replace
 * the server by placeholders on its ports and back, while m_ports and the state folder carry over
 * from one run to the next.
 */
#include "TestServer.h"

#include "Testing.h"

#include <QJsonDocument>
#include <QTcpSocket>

#include <algorithm>

TestServer::TestServer()
{
    QDir(m_folder.path()).mkdir("decks");
    for (const QFileInfo &file : QDir(SAMPLE_DECKS_FOLDER).entryInfoList(QDir::Files))
        QFile::link(file.filePath(), m_folder.filePath("decks/" + file.fileName()));
    goUp();
}

void TestServer::addDeck(const QJsonObject &card, const QString &packageFile)
{
    const QFileInfo package(packageFile);
    // Only the last suffix goes: "words.v2.zip" gives the stem "words.v2".
    const QString stem = m_folder.filePath("decks/" + package.completeBaseName());
    // A sample deck of that name is replaced, not written through its link.
    QFile::remove(stem + ".json");
    QFile::remove(stem + ".zip");
    writeFile(stem + ".json", QJsonDocument(card).toJson());
    // The target is absolute because a relative one would be resolved from the folder of the link.
    EXPECT_TRUE(QFile::link(package.absoluteFilePath(), stem + ".zip"));
}

QList<ServerRequest> TestServer::requests(const QString &name) const
{
    QList<ServerRequest> requests = m_requests;
    if (!name.isEmpty())
        requests.removeIf([&](const ServerRequest &request) { return request.name() != name; });
    return requests;
}

void TestServer::clearFaults()
{
    // Requests that have already stalled are not let go by this; that takes release().
    m_once.clear();
    m_always.clear();
}

void TestServer::release()
{
    // The list is emptied before the loop, so a request that stalls meanwhile goes into a new list
    // and not into the one being walked.
    for (const auto &[exchange, kind] : std::exchange(m_stalled, {})) {
        // A stalled request has not been carried out yet, so the server answers it only now. The
        // other kinds have sent a part and merely go on.
        if (exchange && kind == Fault::Stall)
            exchange->send(m_server->answer(exchange->request()));
        else if (exchange)
            exchange->resume();
    }
}

bool TestServer::sendMore(qint64 bytes)
{
    QList<QPointer<HttpExchange>> sending;
    for (const auto &[exchange, kind] : std::as_const(m_stalled)) {
        if (exchange && kind == Fault::StallBody) {
            exchange->sendMore(bytes);
            sending << exchange;
        }
    }
    return eventually([&] {
        // The event loop runs during this wait, so an exchange can vanish; its QPointer is then
        // null and counts as done.
        return std::ranges::all_of(
            sending, [](const auto &exchange) { return !exchange || exchange->isFlushed(); });
    });
}

bool TestServer::isDripping() const
{
    return std::ranges::any_of(m_stalled, [](const auto &stalled) {
        return stalled.first && stalled.second == Fault::Drip;
    });
}

void TestServer::goDown()
{
    // The server has to let go of its ports before the holders can bind them.
    m_server.reset();

    // A port that is bound but not listening refuses connections, and no other test can take it.
    m_portHolders = std::make_unique<QObject>();
    for (const quint16 port : {m_ports.auth, m_ports.partner, m_ports.api}) {
        auto *holder = new QTcpSocket(m_portHolders.get());
        holder->bind(QHostAddress::LocalHost, port, QAbstractSocket::ShareAddress);
    }
}

void TestServer::goUp()
{
    // The old server goes first, as the new one takes over its ports and its state folder.
    m_server.reset();
    m_server = std::make_unique<DevServer>(
        DevServer::Options{.stateFolder = m_folder.filePath("state"),
                           .decksFolder = m_folder.filePath("decks"),
                           .appSecret = Settings::load().value().appSecret,
                           .ports = m_ports},
        m_clock);
    // Set before start(), so that no request gets past the log and the faults.
    m_server->intercept([this](HttpExchange &exchange) { handle(exchange); });
    EXPECT_TRUE(m_server->start()) << m_server->errorString();

    // Kept until the server has started, so that the ports are never up for grabs; ShareAddress
    // lets a holder share its port with the server.
    m_portHolders.reset();
    // Noted for the next goUp(), which asks for the same ports again.
    m_ports = m_server->ports();
    m_settingsFile = m_server->settingsFile();
}

void TestServer::handle(HttpExchange &exchange)
{
    // Logged before any fault strikes, so requests() also gives those that were dropped.
    m_requests << exchange.request();
    const QString name = exchange.request().name();
    // Single faults come before the lasting one: with a drop and a stall in m_once and a reply in
    // m_always, the third request is the first to get the reply.
    if (!m_once[name].isEmpty())
        strike(exchange, m_once[name].takeFirst());
    else if (m_always.contains(name))
        strike(exchange, m_always[name]);
    else
        exchange.send(m_server->answer(exchange.request()));
}

void TestServer::strike(HttpExchange &exchange, const Fault &fault)
{
    switch (fault.kind) {
    case Fault::Drop:
        exchange.hangUp();
        break;
    case Fault::LoseReply:
        // Called for its effect on the server's state; the reply is thrown away.
        m_server->answer(exchange.request());
        exchange.hangUp();
        break;
    case Fault::Stall:
        m_stalled.append({&exchange, fault.kind});
        break;
    case Fault::StallBody:
        exchange.send(fault.substitute.body.isEmpty() ? m_server->answer(exchange.request())
                                                      : fault.substitute,
                      fault.bytes);
        m_stalled.append({&exchange, fault.kind});
        break;
    case Fault::Drip:
        QObject::connect(&exchange, &HttpExchange::dripped, [this] { ++m_dripped; });
        // 3000 bytes at 20 ms each make the 60 s.
        exchange.drip(m_server->answer(exchange.request()), 20ms, 3000);
        m_stalled.append({&exchange, fault.kind});
        break;
    case Fault::CutBody:
        exchange.send(m_server->answer(exchange.request()), fault.bytes);
        exchange.hangUp();
        break;
    case Fault::Reply:
        exchange.send(fault.substitute);
        break;
    }
}
