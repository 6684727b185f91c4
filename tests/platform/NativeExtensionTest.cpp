/*
 * Checks that support depends on the context an object is made with: MobileCoreExtension's own
 * instance gives a PackageManager that works, while one built on a context named "another" does
 * not.
 */
#include "NativeExtension.h"

#include "TestPlatform.h"
#include "Testing.h"

TEST(NativeExtension, AnswersOnlyThroughAContext)
{
    TestPlatform world;
    world.otherApps.installed = {"sibling"};
    const MobileCoreExtension extension(world.platform);
    EXPECT_TRUE(extension.isSupport());

    const PackageManager connected = MobileCoreExtension::instance().packageManager();
    EXPECT_TRUE(connected.isSupport());
    EXPECT_TRUE(connected.isInstalled("sibling"));
    EXPECT_FALSE(connected.isInstalled("stranger"));

    // The platform is the same and has sibling installed, so only the context can make this answer
    // false.
    const PackageManager unconnected(ExtensionContext::create("another", world.platform));
    EXPECT_FALSE(unconnected.isSupport());
    EXPECT_FALSE(unconnected.isInstalled("sibling"));
    EXPECT_FALSE(ASR(unconnected.context(), "iOS").isSupport());
}
