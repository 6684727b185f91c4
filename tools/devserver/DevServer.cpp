#include "DevServer.h"

#include "Certificate.h"
#include "Clock.h"
#include "Rankings.h"

#include <QSettings>

namespace {

const QString appId = "14886";
const QString apiRoot = "/orvanebase/";
const QString authenticationPath = "/authentication/authentication_api/";
const QString flashcardPath = apiRoot + "flashcard/vocamo_api/";
const QString packagesFolder = "decks/";
const QString certificateName = "certificate.pem";

/// Qt's own limit of five seconds is too short for a busy machine or a debugger.
constexpr int handshakeTimeoutMs = 120'000;

/// A drip never lets the line fall silent for long, and still ends by itself.
constexpr std::chrono::seconds dripInterval(2);

QString address(const QString &scheme, quint16 port, const QString &path)
{
    return QString("%1://127.0.0.1:%2%3").arg(scheme, QString::number(port), path);
}

ServerReply notFound()
{
    return ServerReply::refusal(404, "Not found");
}

ServerReply unknownApp()
{
    return ServerReply::refusal(403, "Wrong application id or secret");
}

} // namespace

DevServer::DevServer(Options options, const Clock &clock)
    : m_options(std::move(options))
    , m_clock(clock)
    , m_stateLock(statePath("lock"))
    , m_decks(m_options.decksFolder)
    , m_accounts(m_records, clock)
    , m_progress(m_records, m_decks, clock)
    , m_handler([this](HttpExchange &exchange) { reply(exchange); })
{
}

bool DevServer::start()
{
    if (!QDir().mkpath(m_options.stateFolder) || !m_records.open(statePath("journal.jsonl")))
        return fail("cannot keep state in " + m_options.stateFolder);
    m_stateLock.setStaleLockTime(0); // stale only once its process has ended
    if (!m_stateLock.tryLock())
        return fail("another server is running on " + m_options.stateFolder);

    const auto tls = loopbackTls(statePath(certificateName), statePath("key.pem"));
    if (!tls)
        return fail("cannot make or read the certificate in " + m_options.stateFolder);
    m_auth.setSslConfiguration(*tls);
    m_auth.setHandshakeTimeout(handshakeTimeoutMs);

    Ports &ports = m_options.ports;
    return listen(m_auth, ports.auth) && listen(m_partner, ports.partner)
           && listen(m_api, ports.api)
           && (writeSettings() || fail("cannot write " + settingsFile()));
}

QString DevServer::settingsFile() const
{
    return statePath("vocamo.ini");
}

ServerReply DevServer::answer(const ServerRequest &request)
{
    const bool isOnApiPort = request.port == ports().api;
    if (!request.isPost)
        return isOnApiPort ? answerDownload(request) : notFound();
    if (request.path != (isOnApiPort ? flashcardPath : authenticationPath) + request.name())
        return notFound();
    return isOnApiPort ? answerFlashcards(request) : answerAuthentication(request);
}

bool DevServer::listen(QTcpServer &listener, quint16 &port)
{
    if (!listener.listen(QHostAddress::LocalHost, port))
        return fail(QString("cannot listen on port %1: %2").arg(port).arg(listener.errorString()));

    port = listener.serverPort();
    connect(&listener, &QTcpServer::pendingConnectionAvailable, this, [this, &listener] {
        auto *exchange = new HttpExchange(listener.nextPendingConnection(), &listener);
        connect(exchange, &HttpExchange::requestArrived, this,
                [this, exchange] { m_handler(*exchange); });
    });
    return true;
}

bool DevServer::fail(const QString &reason)
{
    m_error = reason;
    return false;
}

QString DevServer::statePath(const QString &name) const
{
    return QDir(m_options.stateFolder).absoluteFilePath(name);
}

QString DevServer::apiBase() const
{
    return address("http", ports().api, apiRoot);
}

bool DevServer::writeSettings() const
{
    QSettings file(settingsFile(), QSettings::IniFormat);
    file.setValue("auth_base", address("https", ports().auth, "/"));
    file.setValue("partner_base", address("http", ports().partner, "/"));
    file.setValue("api_base", apiBase());
    file.setValue("ca_file", statePath(certificateName));
    file.sync();
    return file.status() == QSettings::NoError;
}

void DevServer::reply(HttpExchange &exchange)
{
    if (m_options.drips.contains(exchange.request().name()))
        exchange.drip(answer(exchange.request()), dripInterval,
                      int(m_options.dripTime / dripInterval));
    else if (m_options.steadies.contains(exchange.request().name()))
        exchange.sendSteadily(answer(exchange.request()), m_options.steadyRate);
    else
        exchange.send(answer(exchange.request()));
}

bool DevServer::isFromApp(const ServerRequest &request) const
{
    return request.fields["app_id"] == appId && request.fields["app_secret"] == m_options.appSecret;
}

ServerReply DevServer::answerAuthentication(const ServerRequest &request)
{
    const QString name = request.name();
    const bool isSecure = request.port == ports().auth;
    if (isSecure && name == "refresh_token")
        return m_accounts.refreshToken(request);
    if (isSecure && name == "signin_by_token")
        return request.fields["api_app_id"] == appId ? m_accounts.signInByToken(request)
                                                     : unknownApp();
    if (!isFromApp(request))
        return unknownApp();
    if (name == "signin")
        return m_accounts.signIn(request);
    if (name == "validate_ostel_user")
        return m_accounts.validatePartnerUser(request);
    if (name == "check_signin")
        return m_accounts.checkSignIn(request);
    return notFound();
}

ServerReply DevServer::answerFlashcards(const ServerRequest &request)
{
    const QString name = request.name();
    const auto &fields = request.fields;
    if (!isFromApp(request))
        return unknownApp();
    if (name == "deck_detail")
        return deckDetail(fields["deck_id"]);

    const QString userId = fields.value("user_id", fields["userid"]);
    if (!m_accounts.displayNames().contains(userId))
        return ServerReply::refusal(403, "Unknown user");
    if (name == "deck_list")
        return ServerReply::success({{"decklist", listOrZero(m_decks.cards())}});
    if (name == "getHistoryAll")
        return m_progress.history(userId, m_options.madeUpMarks);
    if (name == "getQstAndLrn")
        return m_progress.trainingLists(userId, fields["deck_id"]);
    if (name == "saveHistory")
        return m_progress.saveMark(userId, request);
    if (name == "unsynHistory")
        return m_progress.saveOfflineMarks(userId, request);
    if (name == "saveResult_new")
        return m_progress.saveResult(userId, request);
    if (name == "getRank_new") {
        return ServerReply::success(
            rankings(m_accounts, m_progress, userId, fields["Rank_deck"], m_clock.now().date()));
    }
    return notFound();
}

ServerReply DevServer::answerDownload(const ServerRequest &request) const
{
    if (request.path == apiRoot + Accounts::picturePath)
        return {.file = ":/devserver/learner.png", .contentType = "image/png"};

    const auto package = m_decks.packageFile(request.name());
    if (package && request.path == apiRoot + packagesFolder + request.name())
        return {.file = *package, .contentType = "application/zip"};
    return notFound();
}

ServerReply DevServer::deckDetail(const QString &deckId) const
{
    QJsonObject detail = m_decks.card(deckId);
    if (detail.isEmpty())
        return ServerReply::success({{"deckdata", 0}});

    const QString package = detail.take("package").toString();
    if (!detail.contains("fcd_download_url"))
        detail["fcd_download_url"] = apiBase() + packagesFolder + package;
    return ServerReply::success({{"deckdata", detail}});
}
