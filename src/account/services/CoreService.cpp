/*
 * Sends one service request at a time and handles the token around it. start() checks the token
 * and then posts, refreshes first, or ends the session. handleResponse() hands an answer to the
 * request's callback, or sorts a refusal into a refresh with one repeat, the end of the session,
 * or a fault. The request stays in `m_request` throughout, so post() can send it again after a
 * refresh, and all attempts share one deadline.
 */
#include "CoreService.h"

#include "AccountLog.h"
#include "AuthenticationApi.h"
#include "Clock.h"
#include "ConnecterCourse.h"
#include "ConnecterGlimraComment.h"
#include "ConnecterGlimraNotification.h"
#include "ConnecterLesson.h"
#include "ConnecterPushNotificationLog.h"
#include "ConnecterSetting.h"
#include "ConnecterTest.h"
#include "ConnecterToken.h"
#include "ConnecterTunelet.h"
#include "ConnecterUser.h"
#include "CoreModelLocator.h"
#include "Platform.h"
#include "ServiceToken.h"

using namespace AuthenticationApi;

namespace {

void logLifetimes(const Token &token, const QDateTime &now)
{
    // An expiry in the past gives a negative number, and one of `never` gives infinity.
    const auto left = [&](double expiry) {
        const double seconds = (expiry * 1000 - double(now.toMSecsSinceEpoch())) / 1000;
        return QString::number(seconds, 'f', QLocale::FloatingPointShortest) + "Seconds";
    };
    logAccount("[Token Infomation]");
    logAccount("Access Token Expiry In : " + left(token.tkn_access_token_expired));
    logAccount("Refresh Token Expiry In : " + left(token.tkn_refresh_token_expired));
}

} // namespace

// The token is read from the store once, here. Its initializer uses `m_folder`, which must
// therefore be declared before `m_token`.
CoreService::CoreService(const Platform &platform, QString folder, QString refreshUrl,
                         QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_folder(std::move(folder))
    , m_refreshUrl(std::move(refreshUrl))
    , m_token(ConnecterToken(platform, m_folder).getToken())
{
}

void CoreService::setLoading(bool loading)
{
    // The old value is swapped out and compared, so setting the same state again emits nothing.
    if (std::exchange(m_loading, loading) != loading)
        emit loadingChanged();
}

void CoreService::setToken(const std::optional<Token> &token)
{
    if (std::exchange(m_token, token) != token)
        emit tokenChanged();
}

// Uses a token that is not the stored account's. From then on refreshToken() and expire() only
// report a fault, so the stored account's data is not cleared on this token's behalf.
void CoreService::borrowToken(const std::optional<Token> &token)
{
    setToken(token);
    m_isBorrowed = true;
}

void CoreService::fail(const QString &message, int code)
{
    // Loading ends before the fault is announced, so a listener already finds the service idle.
    setLoading(false);
    emit fault({ServiceFaultEvent::FAULT, message, code});
}

bool CoreService::clearData()
{
    const auto clearToken = [this] {
        const bool isCleared = ConnecterToken(m_platform, m_folder).clearToken();
        logAccount(isCleared ? "clearToken : true" : "clearToken : false");
        return isCleared;
    };
    // The chain stops at the first table that cannot be cleared, and the tables after it keep
    // their content. A false result can therefore mean a partly emptied store.
    return ConnecterUser(m_platform, m_folder).clearUser()
           && ConnecterCourse(m_platform, m_folder).clearCourses()
           && ConnecterLesson(m_platform, m_folder).clearLessons()
           && ConnecterTunelet(m_platform, m_folder).clearTunelet() && clearToken()
           && ConnecterTest(m_platform, m_folder).clearTests()
           && ConnecterPushNotificationLog(m_platform, m_folder).clearPushNotificationLog()
           && ConnecterGlimraComment(m_platform, m_folder).clearGlimraComments()
           && ConnecterGlimraNotification(m_platform, m_folder).clearGlimraNotification()
           && ConnecterSetting(m_platform, m_folder).clearSetting();
}

void CoreService::start(Request request)
{
    m_request = std::move(request);
    // This is a fixed point in time for the whole exchange: a refresh that takes 10 seconds leaves
    // the post that follows 10 seconds less.
    m_request.due = m_platform.clock.uptime() + HttpRequest().deadline;
    // Replacing this object deletes the previous one, which the earlier request's post and refresh
    // were given to tie them to that request.
    m_traffic = std::make_unique<QObject>();

    logAccount("SEND REQUEST TO URL : " + m_request.url);
    // Having no token counts as EMPTY, so the request goes out without an Authorization header.
    // That is how a service can work before anyone has signed in.
    switch (m_token ? m_token->status(m_platform.clock.now()) : Token::EMPTY) {
    case Token::EMPTY:
        logAccount("[NON-SSL] allow to send request immediately");
        return post();
    case Token::ALIVE:
        logAccount("[SSL] Token alive");
        return post();
    case Token::ALLOW_REFRESH:
        logAccount("[SSL] access token expired will try to refresh token");
        return refreshToken();
    case Token::EXPIRED:
        logAccount("[SSL] refresh token expired clear data and kick off");
        return expire();
    }
}

std::chrono::milliseconds CoreService::timeLeft() const
{
    // Once the deadline has passed this is zero rather than a negative duration.
    return std::max(m_request.due - m_platform.clock.uptime(), std::chrono::milliseconds(0));
}

void CoreService::post()
{
    if (m_token)
        logLifetimes(*m_token, m_platform.clock.now());
    // The header is built from `m_token` at this moment, so a repeat after a refresh carries the
    // new token.
    HttpRequest sent = request(m_request.url, m_token);
    sent.deadline = timeLeft();
    m_platform.http.post(sent, m_request.fields, m_traffic.get(),
                         [this](const HttpResponse &response) { handleResponse(response); });

    setLoading(true);
    // The notice is cleared as it is read, so a repeat of the same request does not announce
    // itself a second time.
    if (std::exchange(m_request.notice, Notice::None) == Notice::Invoke)
        emit invoke(ServiceInvokeEvent(ServiceInvokeEvent::INVOKE));
}

void CoreService::handleResponse(const HttpResponse &response)
{
    if (response.ok) {
        // Taken out first, since whoever hears the result may start the next request.
        const Request answered = std::exchange(m_request, {});
        // Loading ends before the callback runs; the other way round, it would switch off the
        // loading state of a request that the callback starts.
        setLoading(false);
        return answered.onAnswer(response);
    }

    // With the application's credentials, a refusal is about the request and not about the token.
    const Reply reply(response.body);
    const bool reliesOnToken = !m_request.hasCredentials;
    // `isRepeated` allows one refresh per request. A first 419 leads to a refresh and a repeat; a
    // second 419 skips this branch and the next and ends as a fault, which prevents an endless
    // loop.
    if (reliesOnToken && reply.is(AccessExpired) && !m_request.isRepeated) {
        m_request.isRepeated = true;
        refreshToken();
    } else if (reliesOnToken && reply.is(Unauthorized)) {
        // A 401 is not worth a refresh: its message is kept for the announcement and the session
        // ends.
        m_expiryMessage = reply.tokenRefusal();
        expire();
    } else {
        fail(reply.refusal());
    }
}

void CoreService::refreshToken()
{
    if (m_isBorrowed)
        return fail(generalFault); // a renewal would be the stored account's, not this token's
    if (m_refreshUrl.isEmpty()) {
        // The service's own address comes first, then the locator's, then the default below
        // `authBase`. The result is kept, so later changes to the locator do not affect this
        // service.
        m_refreshUrl = address(CoreModelLocator::instance().REFRESH_TOKEN_URL,
                               m_platform.settings.authBase, "refresh_token");
    }
    logAccount("REFRESH TOKEN URL : " + m_refreshUrl);

    auto *refresh = new ServiceToken(m_platform, m_folder, m_traffic.get());
    connect(refresh, &ServiceToken::fault, this, &CoreService::handleRefreshFault);
    connect(refresh, &ServiceToken::tokenRefreshed, this, [this](const TokenResultEvent &event) {
        // The new token must be set before post(), which reads it for the header.
        setToken(event.token);
        post();
    });
    refresh->refreshToken(m_refreshUrl, timeLeft());
}

// Codes 401, 410 and 419 mean that the refresh itself was refused, so the session ends. Any other
// failure, such as a lost connection, is reported as a fault and leaves the tokens in place, so a
// later request can try again.
void CoreService::handleRefreshFault(const ServiceFaultEvent &event)
{
    if (event.code != Unauthorized && event.code != Gone && event.code != AccessExpired)
        return fail(event.errorMessage, event.code);
    m_expiryMessage = event.errorMessage;
    expire();
}

// Ends the session: empties the store, drops the token, stops loading and then tells the whole
// application through the locator.
void CoreService::expire()
{
    if (m_isBorrowed)
        return fail(m_expiryMessage);
    // If the store cannot be emptied, the token is kept and `tokenExpired` is not sent, since that
    // signal promises emptied tables.
    if (!clearData())
        return fail(storeFault);

    setToken(std::nullopt); // held on to, the dead token would also end every later sign-in
    setLoading(false);
    emit CoreModelLocator::instance().tokenExpired(
        TokenExpiredEvent(TokenExpiredEvent::TOKEN_EXPIRED, m_expiryMessage));
}
