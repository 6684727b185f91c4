#pragma once

#include <QStringList>

#include <optional>

/// How the two app stores know an app.
struct StoreListing
{
    QString iosBundleId;
    QString androidBundleId;
    QString iosStoreUrl;
    QString androidStoreUrl;
};

/// The settings of the build. config/local.ini shows every key.
struct Settings
{
    // The three bases end in "/".
    QString authBase;
    QString partnerBase;
    QString apiBase;
    QString caFile; ///< empty, or one more trusted certificate
    QString appSecret;
    QString corePassword;
    int definitionShift = 0;
    StoreListing vocamo;
    StoreListing orvane;

    /// The settings that are embedded in the app, overridden by the keys of `overrideFile` unless
    /// that is empty. Gives nothing if a value is malformed; `error` then names its key.
    static std::optional<Settings> load(const QString &overrideFile = {}, QString *error = nullptr);
};
