/*
 * Checks the permissions of what the app stores. The fixture loosens the process's umask, the test
 * signs in, loads a deck and records a take, and modesBelow then lists each entry below a folder
 * as its octal mode and relative path. The app's storage must be closed to others in spite of the
 * umask, while the decks follow it.
 */
#include "DeckFiles.h"
#include "DevServer.h"
#include "EntryRows.h"
#include "FaultJourney.h"
#include "SQLiteManager.h"

#include <QDirIterator>

#include <sys/stat.h>

namespace {

/// The permission bits of each file and folder below `folder`, and of `folder` itself.
QStringList modesBelow(const QString &folder)
{
    QStringList modes;
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString path = entries.next();
        struct stat status = {};
        ::lstat(QFile::encodeName(path).constData(), &status);
        // The mask drops the file type and keeps the permission bits, which gives entries such as
        // "600 tarvik/core_db_2_4.db".
        modes << QString::number(status.st_mode & 07777, 8) + u' '
                     + QDir(folder).relativeFilePath(path);
    }
    modes.sort();
    return modes;
}

class PrivateFilesTest : public FaultJourney
{
protected:
    // Under this umask a file made without special care gets 664 and a folder 775, so a forgotten
    // restriction shows. The umask belongs to the whole process, hence the destructor puts it
    // back.
    PrivateFilesTest() { m_earlier = ::umask(002); }
    ~PrivateFilesTest() override { ::umask(m_earlier); }

private:
    mode_t m_earlier;
};

} // namespace

TEST_F(PrivateFilesTest, WhatTheAppStoresIsForTheLearnerAlone)
{
    const QString storage = world.platform.folders.applicationStorage;
    writeFile(storage + "/vocamo/record/demo/old/apple.mp3", "left by an earlier version");

    signIn();
    ASSERT_TRUE(eventually([&] { return QFile::exists(storage + '/' + Accounts::picturePath); }));
    loadDeck(sampleDeck);
    openFirstStage();
    tapRow(app, "Apple");
    speakTake();
    hearPlayback();

    SQLiteManager &session = app.shareData().sessionDBConn();
    QStringList stored;
    // The journal exists only while the transaction is open, so the listing is made inside it.
    // Returning false undoes the deletion.
    session.transaction([&] {
        session.query("DELETE FROM user_setting"); // which takes a journal, until it is undone
        stored = modesBelow(storage);
        return false;
    });
    EXPECT_THAT(stored, testing::Contains("600 vocamo/sessionDB_v110.db-journal"));
    EXPECT_THAT(stored, testing::Contains("600 tarvik/core_db_2_4.db"));
    EXPECT_THAT(stored, testing::Contains("600 vocamo/record/demo/picture_words/apple.mp3"));
    for (const QString &entry : stored) {
        const bool isFolder = QFileInfo(storage + '/' + entry.section(u' ', 1)).isDir();
        EXPECT_TRUE(entry.startsWith(isFolder ? "700 " : "600 ")
                    || entry == "664 vocamo/record/demo/old/apple.mp3")
            << entry;
    }

    // The decks in the documents folder follow the umask, as before.
    const QStringList decks = modesBelow(DeckFiles::root(app.shareData()));
    EXPECT_THAT(decks, testing::Contains("664 picture_words.zip"));
    EXPECT_THAT(decks, testing::Contains("775 picture_words"));
}
