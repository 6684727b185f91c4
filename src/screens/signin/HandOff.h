#pragma once

#include "Token.h"

#include <QJsonObject>

/// A learner whom another app has handed over.
class HandOff
{
public:
    enum class Source { Missing, Unknown, Orvane, Ostel };

    explicit HandOff(QJsonObject object);

    Source source() const;
    bool isFromKnownApp() const;

    /// Whether it names the account `username`, in any letter case.
    bool isFor(const QString &username) const;

    /// Whether it holds all that a sign-in of its source needs.
    bool isComplete() const;

    Token orvaneToken() const;

    QString ostelToken() const;
    QString ostelUserName() const;
    QString ostelDisplayName() const;
    int ostelOrganization() const;

private:
    QJsonObject m_object;
};
