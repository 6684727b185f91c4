#pragma once

#include <QString>

#include <optional>

class OtherApps;
struct Platform;

/// The line to a native extension, whose functions are called by name.
class ExtensionContext
{
public:
    /// Nothing for an extension that the app does not carry.
    static std::optional<ExtensionContext> create(const QString &id, const Platform &platform);

    /// A function that this platform's side of the extension lacks answers false.
    bool call(const QString &function, const QString &argument = {}) const;

private:
    explicit ExtensionContext(const OtherApps &otherApps);

    const OtherApps *m_otherApps;
};

/// The base of the wrappers. Without a context they all answer false.
class CoreExtension
{
public:
    explicit CoreExtension(std::optional<ExtensionContext> context);

    const std::optional<ExtensionContext> &context() const { return m_context; }

private:
    std::optional<ExtensionContext> m_context;
};

class PackageManager : public CoreExtension
{
public:
    using CoreExtension::CoreExtension;

    /// `id` is an app's URL scheme on iOS and its package id on Android.
    bool isInstalled(const QString &id) const;
    bool isSupport() const;
};

/// Speech recognition, which only iOS can offer.
class ASR : public CoreExtension
{
public:
    ASR(std::optional<ExtensionContext> context, QString manufacturer);

    bool isSupport() const;

private:
    QString m_manufacturer;
};

/// The maker's native extension. The application makes the one instance before any screen.
class MobileCoreExtension
{
public:
    explicit MobileCoreExtension(const Platform &platform);
    ~MobileCoreExtension();
    Q_DISABLE_COPY_MOVE(MobileCoreExtension)

    static MobileCoreExtension &instance();

    PackageManager packageManager() const { return PackageManager(m_context); }
    bool isSupport() const;

private:
    QString m_manufacturer;
    std::optional<ExtensionContext> m_context;
};
