#pragma once

#include "Clock.h"
#include "DevServer.h"
#include "Settings.h"

#include <QPointer>
#include <QTemporaryDir>

/// A way for a request to go wrong.
struct Fault
{
    enum Kind { Drop, LoseReply, Stall, StallBody, CutBody, Drip, Reply };

    /// Closes the connection without carrying out the request. Qt tries a dropped GET again by
    /// itself, so only failAlways() makes a download fail this way.
    static Fault drop() { return {Drop}; }
    /// Carries out the request, then closes the connection without a reply.
    static Fault loseReply() { return {LoseReply}; }
    /// Does nothing until TestServer::release().
    static Fault stall() { return {Stall}; }
    /// Sends the headers and `bytes` of the body, more on TestServer::sendMore(), and the rest on
    /// TestServer::release(). The body is `body`, with the status 200, when one is given.
    static Fault stallAfter(qint64 bytes, const QByteArray &body = {})
    {
        return {StallBody, bytes, {200, body}};
    }
    /// Sends the headers and `bytes` of the body, then closes the connection.
    static Fault cutAfter(qint64 bytes) { return {CutBody, bytes}; }
    /// Sends the headers, then a byte each 20 ms for a minute, so that the line is never silent
    /// for long, and then the rest; TestServer::release() sends the rest at once. A JSON reply
    /// stays the same, led by blanks.
    static Fault drip() { return {Drip}; }
    /// Answers with this in place of carrying out the request.
    static Fault reply(int status, const QByteArray &body = {})
    {
        return {Reply, 0, {status, body}};
    }

    Kind kind;
    qint64 bytes = 0;
    ServerReply substitute;
};

/// The local server with the sample decks, in the test's process, on free ports and with a state
/// of its own. It answers while the event loop runs. A request's `name` is the last segment of its
/// path: "signin", "deck_list", "everyday_words.zip".
///
///     TestServer server;
///     TestPlatform world{server.settings()};
///     server.setClock(world.clock);
class TestServer
{
public:
    TestServer();
    Q_DISABLE_COPY_MOVE(TestServer)

    /// Until this is called the server goes by the system's time, as a child process does.
    void setClock(const Clock &clock) { m_clock.source = &clock; }

    Settings settings() const { return Settings::load(m_settingsFile).value(); }
    /// For VOCAMO_CONFIG of a child process.
    QString settingsFile() const { return m_settingsFile; }

    /// Issues tokens and sets their lifetimes. The server must be up.
    Accounts &accounts() { return m_server->accounts(); }

    /// Offers one more deck. `card` holds the fcd_ members of its detail; the address and the size
    /// are filled in unless it gives them. `packageFile` is served in place, under its own name.
    void addDeck(const QJsonObject &card, const QString &packageFile);

    /// What has arrived so far, oldest first: all of it, or the requests of one name.
    QList<ServerRequest> requests(const QString &name = {}) const;

    /// Several faults for one name strike its next requests in turn.
    void failOnce(const QString &name, const Fault &fault) { m_once[name] << fault; }
    void failAlways(const QString &name, const Fault &fault) { m_always.insert(name, fault); }
    void clearFaults();
    /// Lets the stalled and the dripping requests go on.
    void release();
    /// Lets the bodies that stalled after some bytes go on by `bytes` each. True once these have
    /// left the server.
    [[nodiscard]] bool sendMore(qint64 bytes);
    /// How many bytes all drips have sent so far.
    qint64 dripped() const { return m_dripped; }
    /// Whether a drip is still sending, to a client that has not given up.
    bool isDripping() const;

    /// Breaks every connection and refuses new ones.
    void goDown();
    /// Starts anew on the same ports, with what the server had stored.
    void goUp();

private:
    struct BorrowedClock final : Clock
    {
        QDateTime now() const override { return source->now(); }
        std::chrono::milliseconds uptime() const override { return source->uptime(); }
        void after(std::chrono::milliseconds, QObject *, std::function<void()>) override { }

        SystemClock system;
        const Clock *source = &system;
    };

    void handle(HttpExchange &exchange);
    void strike(HttpExchange &exchange, const Fault &fault);

    QTemporaryDir m_folder;
    BorrowedClock m_clock;
    DevServer::Ports m_ports;
    QString m_settingsFile;
    QList<ServerRequest> m_requests;
    QMap<QString, QList<Fault>> m_once;
    QMap<QString, Fault> m_always;
    QList<std::pair<QPointer<HttpExchange>, Fault::Kind>> m_stalled;
    qint64 m_dripped = 0;
    std::unique_ptr<QObject> m_portHolders;
    std::unique_ptr<DevServer> m_server;
};
