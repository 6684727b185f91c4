#pragma once

#include "Observable.h"

#include <QJsonObject>
#include <QString>

/// An app that a sign-in can be handed over to or come back from.
struct App
{
    Observable<QString> name;
    Observable<QString> android_scheme;
    Observable<QString> ios_scheme;
    Observable<QString> ios_bundle_id;
    Observable<QString> android_bundle_id;
    Observable<QString> googleplay_url;
    Observable<QString> itunestore_url;
    Observable<bool> can_open; ///< it is installed

    /// The form in which it travels in a hand-off.
    QJsonObject toJson() const;
};
