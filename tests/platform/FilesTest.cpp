/*
 * Checks the helpers that build paths from outside names, copy and write files, and restrict the
 * permissions of what they make. inside() and child() give a path or nothing, and the copying and
 * writing functions report success as a bool. A PrivateFolder changes the modes of everything made
 * below it for as long as it lives, so the last test compares the same operations inside and
 * outside such a folder and again after its end.
 */
#include "Files.h"
#include "EncryptedDatabase.h"
#include "Testing.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

TEST(Files, OutsideNamesStayInTheirFolder)
{
    EXPECT_EQ(Files::inside("/deck", "sound/it's ok...mp3"), "/deck/sound/it's ok...mp3");
    EXPECT_EQ(Files::inside("/deck", "./a//b/"), "/deck/a/b");
    EXPECT_EQ(Files::child("/decks", "basic"), "/decks/basic");

    // "a/../b" is refused although it would stay inside, as is a backslash path. A null character
    // would end the name early in the system's file functions.
    const QStringList refused{"",     ".",      "./",      "..",    "../x",
                              "a/..", "a/../b", "/etc/ok", "..\\x", QString("a") + QChar::Null};
    for (const QString &path : refused) {
        EXPECT_FALSE(Files::inside("/deck", path)) << path;
        EXPECT_FALSE(Files::child("/deck", path)) << path;
    }
    EXPECT_FALSE(Files::child("/decks", "a/b"));
    // An empty folder would turn "etc" into "/etc".
    EXPECT_FALSE(Files::inside("", "etc"));
}

TEST(Files, ACopyIsWholeAndWritableOrNotMade)
{
    const QTemporaryDir home;
    const QString copy = home.filePath("new/folder/copy");

    ASSERT_TRUE(Files::copyWhole(":/settings.ini", copy));
    // Files in Qt's resources are read-only, and a plain QFile::copy() would pass that on to the
    // copy.
    EXPECT_TRUE(QFile::permissions(copy).testFlag(QFile::WriteOwner));

    EXPECT_FALSE(Files::copyWhole(home.filePath("missing"), copy));
    EXPECT_EQ(readFile(copy), readFile(":/settings.ini"));
    // The failed copy must leave neither a changed target nor a temporary file beside it.
    EXPECT_EQ(QDir(home.filePath("new/folder")).entryList(QDir::Files), QStringList{"copy"});
}

namespace {

/// The permission bits of a file or folder.
int modeOf(const QString &path)
{
    struct stat status = {};
    // lstat() looks at a link itself and not at its target. The mask removes the file type, and -1
    // equals no mode, so a missing file fails each comparison.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777)
                                                                      : -1;
}

/// Sets the process's umask for as long as it lives.
class Umask
{
public:
    explicit Umask(mode_t mask)
        : m_earlier(::umask(mask))
    {
    }
    ~Umask() { ::umask(m_earlier); }
    Q_DISABLE_COPY_MOVE(Umask)

private:
    mode_t m_earlier;
};

} // namespace

TEST(Files, WhatIsMadeInAPrivateFolderIsForItsOwnerAloneWhateverTheUmask)
{
    const QTemporaryDir home;
    const QString storage = home.filePath("storage");
    const QString documents = home.filePath("documents");
    const QString earlier = storage + "/tarvik/.UID";
    {
        // With 022 the file and its folder start out readable for others, and the PrivateFolder
        // made below has to close the existing folder too.
        const Umask earlierVersion(022);
        writeFile(earlier, "left by an earlier version");
    }
    // A umask of 0 removes no bits, so a 0700 or 0600 can come only from the code under test.
    const Umask umask(0);
    std::optional<Files::PrivateFolder> keep(storage);
    EXPECT_EQ(modeOf(storage), 0700);
    EXPECT_EQ(modeOf(storage + "/tarvik"), 0700);

    const struct
    {
        const char *made;
        std::function<bool(const QString &)> make;
        int modeElsewhere;
        // False for the database, because the earlier file holds plain text that SQLite cannot
        // open.
        bool canRewrite;
    } makers[] = {
        {"written whole", [](const QString &path) { return Files::writeWhole(path, "new"); }, 0666,
         true},
        {"copied", [](const QString &path) { return Files::copyWhole(":/settings.ini", path); },
         0666, true},
        {"opened",
         [](const QString &path) {
             QFile file(path);
             return Files::openToWrite(file, QIODevice::WriteOnly | QIODevice::Append);
         },
         0666, true},
        {"a database", // SQLite's own mode, elsewhere
         [](const QString &path) {
             return Files::makeFolder(QFileInfo(path).path())
                    && EncryptedDatabase(path, QByteArray(16, 'k'), EncryptedDatabase::Mode::Create)
                           .executeScript("CREATE TABLE t (a)");
         },
         0644, false},
    };
    for (const auto &[made, make, modeElsewhere, canRewrite] : makers) {
        SCOPED_TRACE(made);
        for (const auto &[root, folderMode, fileMode] :
             {std::tuple(storage, 0700, 0600), std::tuple(documents, 0777, modeElsewhere)}) {
            // Two missing folders lie above the file, and both need the right mode, not just the
            // innermost.
            const QString file = root + "/new/" + made + "/file";
            ASSERT_TRUE(make(file)) << file;
            EXPECT_EQ(modeOf(root + "/new"), folderMode) << root;
            EXPECT_EQ(modeOf(QFileInfo(file).path()), folderMode) << root;
            EXPECT_EQ(modeOf(file), fileMode) << root;
        }
        if (canRewrite) {
            ASSERT_TRUE(make(earlier));
            EXPECT_EQ(modeOf(earlier), 0600);
        }
    }

    // SQLite gives a journal the mode of its database.
    EncryptedDatabase database(storage + "/new/a database/file", QByteArray(16, 'k'),
                               EncryptedDatabase::Mode::Update);
    // The transaction stays open because SQLite deletes the journal at the commit.
    ASSERT_TRUE(database.executeScript("BEGIN; INSERT INTO t VALUES (1)"));
    EXPECT_EQ(modeOf(storage + "/new/a database/file-journal"), 0600);
    ASSERT_TRUE(database.executeScript("COMMIT"));

    // The optional allows the PrivateFolder to end before the test does. A new file in the same
    // folder then gets the usual 0666 again.
    keep.reset();
    ASSERT_TRUE(Files::writeWhole(storage + "/after", "new"));
    EXPECT_EQ(modeOf(storage + "/after"), 0666);
}
