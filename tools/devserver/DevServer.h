#pragma once

#include "Accounts.h"
#include "DeckShelf.h"
#include "Progress.h"
#include "Records.h"

#include <QLockFile>
#include <QSslServer>

/// A stand-in for the maker's servers, on the loopback interface only.
class DevServer : public QObject
{
public:
    /// A port of 0 is chosen by the system.
    struct Ports
    {
        quint16 auth = 0; ///< HTTPS
        quint16 partner = 0;
        quint16 api = 0;
    };

    struct Options
    {
        QString stateFolder; ///< for the certificate, the journal and vocamo.ini
        QString decksFolder;
        QString appSecret;
        Ports ports;
        /// Requests, by name, whose replies come a byte every two seconds for `dripTime`.
        QStringList drips;
        std::chrono::seconds dripTime{90};
        /// Requests, by name, whose replies come at a steady `steadyRate` bytes a second.
        QStringList steadies;
        qint64 steadyRate = 32LL * 1024;
        /// Read marks of a deck that is not on offer, added to every learner's history.
        int madeUpMarks = 0;
    };

    DevServer(Options options, const Clock &clock);

    /// Reads the state folder, listens and then writes settingsFile().
    [[nodiscard]] bool start();
    QString errorString() const { return m_error; }

    Ports ports() const { return m_options.ports; }

    /// Points the app at this server when VOCAMO_CONFIG names it.
    QString settingsFile() const;

    Accounts &accounts() { return m_accounts; }

    /// Carries out a request.
    ServerReply answer(const ServerRequest &request);

    /// From now on `handler` is given each request, and replies in the server's place.
    void intercept(std::function<void(HttpExchange &)> handler) { m_handler = std::move(handler); }

private:
    bool listen(QTcpServer &listener, quint16 &port);
    bool fail(const QString &reason);
    QString statePath(const QString &name) const;
    QString apiBase() const;
    bool writeSettings() const;

    void reply(HttpExchange &exchange);
    bool isFromApp(const ServerRequest &request) const;
    ServerReply answerAuthentication(const ServerRequest &request);
    ServerReply answerFlashcards(const ServerRequest &request);
    ServerReply answerDownload(const ServerRequest &request) const;
    ServerReply deckDetail(const QString &deckId) const;

    Options m_options;
    const Clock &m_clock;
    QString m_error;
    QLockFile m_stateLock;
    Records m_records;
    DeckShelf m_decks;
    Accounts m_accounts;
    Progress m_progress;
    std::function<void(HttpExchange &)> m_handler;
    QSslServer m_auth;
    QTcpServer m_partner;
    QTcpServer m_api;
};
