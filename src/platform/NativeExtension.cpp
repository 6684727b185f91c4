/*
 * Answers questions about the native extension by passing function names to
 * ExtensionContext::call(). MobileCoreExtension creates the context once and hands copies to the
 * wrappers, which check that there is one before they call. One shared pointer leads to the living
 * MobileCoreExtension, so that must be constructed before instance() is used.
 */
#include "NativeExtension.h"

#include "OtherApps.h"
#include "Platform.h"

namespace {

constexpr auto extensionId = "com.brondel.mobilecoreane";

// Not owned: the constructor sets it and the destructor clears it.
MobileCoreExtension *theExtension = nullptr;

} // namespace

std::optional<ExtensionContext> ExtensionContext::create(const QString &id,
                                                         const Platform &platform)
{
    if (id != extensionId)
        return std::nullopt;
    return ExtensionContext(platform.otherApps);
}

// Only the address is kept, so the OtherApps object must outlive this context and its copies.
ExtensionContext::ExtensionContext(const OtherApps &otherApps)
    : m_otherApps(&otherApps)
{
}

bool ExtensionContext::call(const QString &function, const QString &argument) const
{
    if (function == "isInstalled")
        return m_otherApps->isInstalled(argument);
    // Any other name, such as "ASRIsSupport", gives false.
    return function == "packageManagerIsSupport";
}

CoreExtension::CoreExtension(std::optional<ExtensionContext> context)
    : m_context(context)
{
}

bool PackageManager::isInstalled(const QString &id) const
{
    return context() && context()->call("isInstalled", id);
}

bool PackageManager::isSupport() const
{
    return context() && context()->call("packageManagerIsSupport");
}

ASR::ASR(std::optional<ExtensionContext> context, QString manufacturer)
    : CoreExtension(context)
    , m_manufacturer(std::move(manufacturer))
{
}

bool ASR::isSupport() const
{
    return m_manufacturer.contains("iOS") && context() && context()->call("ASRIsSupport");
}

MobileCoreExtension::MobileCoreExtension(const Platform &platform)
    : m_manufacturer(platform.device.manufacturer)
    , m_context(ExtensionContext::create(extensionId, platform))
{
    // A second instance would take over the pointer, and its end would clear it for the first.
    Q_ASSERT(!theExtension);
    theExtension = this;
}

MobileCoreExtension::~MobileCoreExtension()
{
    theExtension = nullptr;
}

MobileCoreExtension &MobileCoreExtension::instance()
{
    Q_ASSERT(theExtension);
    return *theExtension;
}

bool MobileCoreExtension::isSupport() const
{
    // Goes by the manufacturer's text alone and does not ask the context.
    return m_manufacturer.contains("iOS") || m_manufacturer.contains("Android");
}
