#pragma once

#include "ServiceEvents.h"

#include <QObject>

/// What all services share, and where they announce that the tokens are dead.
class CoreModelLocator : public QObject
{
    Q_OBJECT

public:
    static CoreModelLocator &instance();

    /// The refresh address for a service that was made without one.
    Observable<QString> REFRESH_TOKEN_URL;
    Observable<bool> allowLogout;

signals:
    /// The tokens cannot be renewed and the core tables have been emptied. The service whose
    /// request found that out reports nothing itself.
    void tokenExpired(const TokenExpiredEvent &event);

private:
    CoreModelLocator() = default;
};
