#include "Files.h"
#include "Testing.h"

#include <QDir>
#include <QTemporaryDir>

TEST(Files, OutsideNamesStayInTheirFolder)
{
    EXPECT_EQ(Files::inside("/deck", "sound/it's ok...mp3"), "/deck/sound/it's ok...mp3");
    EXPECT_EQ(Files::inside("/deck", "./a//b/"), "/deck/a/b");
    EXPECT_EQ(Files::child("/decks", "basic"), "/decks/basic");

    const QStringList refused{"",     ".",      "./",      "..",    "../x",
                              "a/..", "a/../b", "/etc/ok", "..\\x", QString("a") + QChar::Null};
    for (const QString &path : refused) {
        EXPECT_FALSE(Files::inside("/deck", path)) << path;
        EXPECT_FALSE(Files::child("/deck", path)) << path;
    }
    EXPECT_FALSE(Files::child("/decks", "a/b"));
    EXPECT_FALSE(Files::inside("", "etc"));
}

TEST(Files, ACopyIsWholeAndWritableOrNotMade)
{
    const QTemporaryDir home;
    const QString copy = home.filePath("new/folder/copy");

    ASSERT_TRUE(Files::copyWhole(":/settings.ini", copy));
    EXPECT_TRUE(QFile::permissions(copy).testFlag(QFile::WriteOwner));

    EXPECT_FALSE(Files::copyWhole(home.filePath("missing"), copy));
    EXPECT_EQ(readFile(copy), readFile(":/settings.ini"));
    EXPECT_EQ(QDir(home.filePath("new/folder")).entryList(QDir::Files), QStringList{"copy"});
}
