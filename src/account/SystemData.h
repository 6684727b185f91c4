#pragma once

#include <QString>

struct Platform;

/// How this device presents itself to the servers.
class SystemData
{
public:
    static inline const QString OS_IOS = QStringLiteral("iOS");
    static inline const QString OS_ANDROID = QStringLiteral("Android");
    static inline const QString OS_UNKNOW = QStringLiteral("Unknow");

    explicit SystemData(const Platform &platform);

    /// The device identifier. The first read makes it, and it lasts as long as the installation.
    QString UID() const;
    QString OS() const;
    bool isIOS() const;
    bool isAndroid() const;

private:
    const Platform &m_platform;
};
