#pragma once

// What the services report. Each event bubbles and is cancelable unless it is made otherwise.

#include "Event.h"
#include "Token.h"
#include "User.h"

struct ServiceFaultEvent : Event
{
    static inline const QString FAULT = QStringLiteral("fault");

    ServiceFaultEvent(QString type, QString errorMessage, int code = 0, bool bubbles = true,
                      bool cancelable = true)
        : Event(std::move(type), bubbles, cancelable)
        , errorMessage(std::move(errorMessage))
        , code(code)
    {
    }

    QString errorMessage;
    int code; ///< the server's code for a refresh that failed; otherwise 0
};

struct ServiceInvokeEvent : Event
{
    static inline const QString INVOKE = QStringLiteral("invoke");

    explicit ServiceInvokeEvent(QString type, bool bubbles = true, bool cancelable = true)
        : Event(std::move(type), bubbles, cancelable)
    {
    }
};

struct TokenResultEvent : Event
{
    static inline const QString REFRESHED = QStringLiteral("tokenRefreshed");

    TokenResultEvent(QString type, Token token, bool bubbles = true, bool cancelable = true)
        : Event(std::move(type), bubbles, cancelable)
        , token(std::move(token))
    {
    }

    Token token;
};

struct TokenExpiredEvent : Event
{
    static inline const QString TOKEN_EXPIRED = QStringLiteral("tokenExpired");

    explicit TokenExpiredEvent(QString type, QString errorMessage = {}, bool bubbles = true,
                               bool cancelable = true)
        : Event(std::move(type), bubbles, cancelable)
        , errorMessage(std::move(errorMessage))
    {
    }

    QString errorMessage;
};

/// What the results of all sign-ins have in common.
struct SignInEvent : Event
{
    SignInEvent(QString type, User user)
        : Event(std::move(type), true, true)
        , user(std::move(user))
    {
    }

    User user;
};

struct LoginResultEvent : SignInEvent
{
    static inline const QString RESULT = QStringLiteral("result");
    using SignInEvent::SignInEvent;
};

struct ExternalAuthenicationResultEvent : SignInEvent
{
    static inline const QString RESULT = QStringLiteral("externalAuthenicationResult");
    using SignInEvent::SignInEvent;
};

struct CheckLoginResultEvent : Event
{
    static inline const QString RESULT = QStringLiteral("result");

    CheckLoginResultEvent(QString type, bool active)
        : Event(std::move(type), true, true)
        , active(active)
    {
    }

    bool active;
};
