#pragma once

#include "Controller.h"
#include "HandOff.h"
#include "ServiceLogin.h"

/// Signs a learner in, by password or with what another app has handed over.
class LoginViewController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool _isLoading MEMBER m_isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool _error MEMBER m_error NOTIFY stateChanged)
    Q_PROPERTY(QString _errorText MEMBER m_errorText NOTIFY stateChanged)
    /// A hand-off has failed, and the learner is offered another try in the app it came from.
    Q_PROPERTY(bool _showConfirmDialog MEMBER m_showConfirmDialog NOTIFY stateChanged)
    Q_PROPERTY(QString _confirmLabel MEMBER m_confirmLabel NOTIFY stateChanged)

public:
    LoginViewController();

    Q_INVOKABLE void login(const QString &username, const QString &password);
    /// Asks Orvane for a token. The answer arrives as a hand-off.
    Q_INVOKABLE void checkInstalledAndRun();
    Q_INVOKABLE void tryAgainExternalLogin();
    /// Closes the message. A learner who is still stored, because it was a hand-off that failed,
    /// goes back to their session.
    Q_INVOKABLE void dismissMessage();

signals:
    void stateChanged();

protected:
    void componentComplete() override;

private:
    void receive(const HandOff &handOff);
    void signInExternally(const HandOff &handOff);
    void insertUserToFlashcard(const User &user);
    void handleFault(const ServiceFaultEvent &event);
    void handleExpiry(const TokenExpiredEvent &event);
    void fail(const QString &message);
    void showError(const QString &message);

    ServiceLogin m_loginService;
    HandOff::Source m_signinType = HandOff::Source::Missing;
    /// The sign-in under way is a hand-off that can be tried again in the app it came from.
    bool m_allowConfirm = false;
    QString m_confirmSubLabel;
    bool m_isLoading = false;
    bool m_error = false;
    QString m_errorText;
    bool m_showConfirmDialog = false;
    QString m_confirmLabel;
};
