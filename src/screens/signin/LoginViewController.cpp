#include "LoginViewController.h"

#include "AuthenticationApi.h"
#include "CoreModelLocator.h"
#include "ServiceExternalAuthenication.h"
#include "ShareData.h"
#include "SiblingApps.h"
#include "StoredLearner.h"
#include "SystemData.h"

using Source = HandOff::Source;

LoginViewController::LoginViewController()
    : m_loginService(shareData().platform())
{
    connect(&m_loginService, &ServiceLogin::result, this,
            [this](const LoginResultEvent &event) { insertUserToFlashcard(event.user); });
    connect(&m_loginService, &CoreService::fault, this, &LoginViewController::handleFault);
    connect(&CoreModelLocator::instance(), &CoreModelLocator::tokenExpired, this,
            &LoginViewController::handleExpiry);
}

void LoginViewController::login(const QString &username, const QString &password)
{
    if (m_isLoading)
        return;
    if (username.isEmpty() || password.isEmpty())
        return showError(tr("Error : Username or Password cannot be empty."));

    m_allowConfirm = false;
    change(m_isLoading, true, &LoginViewController::stateChanged);
    m_loginService.login(shareData().APP_ID, shareData().APP_SECRET, username, password,
                         shareData().SSL_SERVICE_LOGIN_URL);
}

void LoginViewController::checkInstalledAndRun()
{
    SiblingApps::askOrvaneForToken(shareData().platform());
}

void LoginViewController::tryAgainExternalLogin()
{
    if (m_signinType == Source::Orvane)
        checkInstalledAndRun();
    else if (m_signinType == Source::Ostel)
        SiblingApps::openOstel(shareData().platform());
}

void LoginViewController::dismissMessage()
{
    m_error = false;
    m_showConfirmDialog = false;
    emit stateChanged();

    StoredLearner learner(shareData());
    const StoredLearner::Lookup stored = learner.find();
    if (stored.record && learner.resume(*stored.record))
        navigator().replaceView(ScreenId::TrelkVocamoHomeView);
}

void LoginViewController::componentComplete()
{
    const SystemData system(shareData().platform());
    shareData().deviceOs = system.OS();
    shareData().userUID = system.UID();

    if (const std::optional<QJsonObject> handOff = shareData().externalObject) {
        shareData().externalObject = std::nullopt;
        receive(HandOff(*handOff));
    }
}

void LoginViewController::receive(const HandOff &handOff)
{
    m_signinType = handOff.source();
    m_allowConfirm = handOff.isFromKnownApp();
    m_confirmSubLabel = m_signinType == Source::Orvane
                            ? tr("Try again with Orvane")
                            : tr("Try again with OSTEL Mobile Application");

    if (m_signinType == Source::Unknown)
        fail(tr("Invalid Authenication Type"));
    else if (m_signinType == Source::Missing || !handOff.isComplete())
        fail(tr("Invalid Authenication Data"));
    else
        signInExternally(handOff);
}

void LoginViewController::signInExternally(const HandOff &handOff)
{
    const ShareData &data = shareData();
    auto *service =
        new ServiceExternalAuthenication(data.platform(), {}, data.SSL_SERVICE_REFRESH_TOKEN, this);
    connect(service, &ServiceExternalAuthenication::externalAuthenicationResult, this,
            [this](const SignInEvent &event) { insertUserToFlashcard(event.user); });
    connect(service, &CoreService::fault, this, &LoginViewController::handleFault);

    change(m_isLoading, true, &LoginViewController::stateChanged);
    if (handOff.source() == Source::Orvane) {
        service->signInByToken(data.APP_ID, handOff.orvaneToken(),
                               data.SSL_SERVICE_SIGNIN_BY_TOKEN);
    } else {
        service->validateOSTELUser(data.APP_ID, data.APP_SECRET, handOff.ostelUserName(),
                                   handOff.ostelDisplayName(), handOff.ostelOrganization(),
                                   handOff.ostelToken(), data.SERVICE_VALIDATE_OSTEL_USER);
    }
}

void LoginViewController::insertUserToFlashcard(const User &user)
{
    ShareData &data = shareData();
    const LoginRecord record{
        .username = *user.username,
        .deviceId = data.userUID,
        .level = data.userLevel,
        .firstLevel = data.first_lv,
        .lastLevel = data.last_lv,
        .deckName = data.deck_name,
        .operatingSystem = data.deviceOs,
        .groups = *user.groupText,
        .userId = QString::number(*user.user_id),
    };
    if (!StoredLearner(data).signIn(record)) {
        // Left stored, this account would let a hand-off into the session of an earlier learner.
        m_loginService.logout();
        return showError(AuthenticationApi::storeFault);
    }

    data.user_display_name = *user.user_display_name;
    data.syncDB = true;
    data.isLogout = false;
    navigator().replaceView(ScreenId::VocamoFirstSyncView);
}

/// A token that had expired before it could be sent comes without a message.
void LoginViewController::handleFault(const ServiceFaultEvent &event)
{
    fail(event.errorMessage.isEmpty() ? tr("Error : Your session has expired.")
                                      : event.errorMessage);
}

/// A service whose stored token is dead reports no fault of its own.
void LoginViewController::handleExpiry(const TokenExpiredEvent &event)
{
    if (m_isLoading)
        handleFault({ServiceFaultEvent::FAULT, event.errorMessage});
}

void LoginViewController::fail(const QString &message)
{
    if (!m_allowConfirm)
        return showError(message);

    m_isLoading = false;
    m_confirmLabel = message + u'\n' + m_confirmSubLabel;
    m_showConfirmDialog = true;
    emit stateChanged();
}

void LoginViewController::showError(const QString &message)
{
    m_isLoading = false;
    m_errorText = message;
    m_error = true;
    emit stateChanged();
}
