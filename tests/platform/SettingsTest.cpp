/*
 * Writes small INI files and checks what Settings::load makes of them: values laid over the
 * defaults, malformed values and a path that does not exist.
 */
#include "Settings.h"
#include "Testing.h"

#include <QTemporaryDir>

namespace {

std::optional<Settings> loadWith(const QByteArray &lines, QString *error = nullptr)
{
    // The folder is removed on return, so the loaded Settings must not need the file afterwards.
    const QTemporaryDir home;
    writeFile(home.filePath("vocamo.ini"), "[General]\n" + lines + '\n');
    return Settings::load(home.filePath("vocamo.ini"), error);
}

} // namespace

TEST(Settings, AFileOverridesOnlyItsOwnKeys)
{
    const auto settings = loadWith("api_base=http://decks.example:9000/base\n"
                                   "orvane_googleplay_url=market://details?id=a,b");

    ASSERT_TRUE(settings);
    // The missing final slash is added, so that a path can be appended directly to the base.
    EXPECT_EQ(settings->apiBase, "http://decks.example:9000/base/");
    EXPECT_EQ(settings->orvane.androidStoreUrl, "market://details?id=a,b");
    EXPECT_EQ(settings->authBase, Settings::load()->authBase);
}

TEST(Settings, AMalformedValueIsNamedButNotQuoted)
{
    // Each value is refused for its key: http, for one, is accepted for api_base in the test above
    // but not for auth_base. The error must leave the value out because some, like app_secret, are
    // secrets.
    const QList<std::pair<QString, QString>> cases{
        {"auth_base", "ftp://host/"},          {"auth_base", "http://host/"},
        {"partner_base", "no address"},        {"api_base", "http:///path"},
        {"ca_file", "/no/such/file"},          {"app_secret", QString(32, u'G')},
        {"core_password", QString(63, u'a')},  {"definition_shift", "256"},
        {"vocamo_ios_bundle_id", "two words"}, {"orvane_itunestore_url", "-rf"},
    };
    for (const auto &[key, value] : cases) {
        QString error;
        EXPECT_FALSE(loadWith((key + '=' + value).toUtf8(), &error)) << key;
        EXPECT_TRUE(error.contains(key) && !error.contains(value)) << error;
    }
}

TEST(Settings, AMissingFileIsAnError)
{
    QString error;
    EXPECT_FALSE(Settings::load("/no/such/vocamo.ini", &error));
    EXPECT_TRUE(error.contains("/no/such/vocamo.ini")) << error;
}
