/*
 * Packs archives, hands them to ZipManager or directly to ZipExtraction, and compares the files on
 * disk and the signals that came. The fixture turns signals into texts in one list: "2/5" for
 * progress, then the type of the ending and, for an error, its message. A call that returns false
 * is refused at once and gives its errorString() instead; otherwise outcome() waits for the ending
 * and empties the list for the next operation.
 */
#include "ZipManager.h"
#include "Testing.h"
#include "ZipExtraction.h"
#include "ZipFixture.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QUrl>

using testing::ElementsAre;

class Zip : public testing::Test
{
protected:
    Zip()
    {
        QDir().mkpath(out);
        const auto progress = [this](int count, int total) {
            events << QString("%1/%2").arg(count).arg(total);
        };
        const auto complete = [this](const ZipEvent &event) { end(event.type); };
        const auto error = [this](const ZipErrorEvent &event) {
            end(event.type + u' ' + event.errorMessage);
        };
        // Copies the local lambda, which is out of scope by the time the signal comes.
        QObject::connect(manager.get(), &ZipManager::extractProgress, [=](const auto &event) {
            progress(event.fileExtracted, event.fileTotal);
        });
        QObject::connect(manager.get(), &ZipManager::addProgress,
                         [=](const auto &event) { progress(event.fileAdded, event.fileTotal); });
        QObject::connect(manager.get(), &ZipManager::extractComplete, complete);
        QObject::connect(manager.get(), &ZipManager::addComplete, complete);
        QObject::connect(manager.get(), &ZipManager::extractError, error);
        QObject::connect(manager.get(), &ZipManager::addError, error);
    }

    void pack(const QList<ZipEntry> &entries) const { writeZip(package, entries); }

    /// The events of the operation that has just been started, or why it was refused.
    QStringList outcome(bool isStarted)
    {
        if (!isStarted)
            return {manager->errorString()};
        EXPECT_TRUE(events.isEmpty()) << "events only come from the event loop";
        EXPECT_TRUE(eventually([this] { return std::exchange(m_hasEnded, false); }));
        // Goes on after the ending, so that a late progress or a second ending would show in the
        // list.
        settle();
        return std::exchange(events, {});
    }

    /// Every file of the test but the package.
    QStringList files() const
    {
        QStringList found;
        // System adds what Files alone leaves out, such as broken links. Folders aren't listed, so
        // an empty one needs a check of its own.
        QDirIterator walk(home.path(), QDir::Files | QDir::System, QDirIterator::Subdirectories);
        while (walk.hasNext())
            found << QDir(home.path()).relativeFilePath(walk.next());
        found.removeOne("deck.zip");
        found.sort();
        return found;
    }

    const QTemporaryDir home;
    const QString package = home.filePath("deck.zip");
    const QString out = home.filePath("out");
    std::unique_ptr<ZipManager> manager = std::make_unique<ZipManager>();
    QStringList events;

private:
    void end(const QString &event)
    {
        events << event;
        m_hasEnded = true;
    }

    bool m_hasEnded = false;
};

TEST_F(Zip, FilesAreWrittenAndFoldersOnlyCounted)
{
    const QByteArray large = QByteArray("0123456789").repeated(50'000);
    pack({{"d/", ""}, {"d/a.db"}, {"d/เสียง/b.mp3", large}, {"d/empty", ""}, {"e/", ""}});
    writeFile(out + "/d/a.db", "an older and longer file");

    // The folders d/ and e/ are the first and fifth entries: they count towards the total and the
    // position but send no progress, which leaves 2/5 to 4/5. The destination is given as a file
    // URL here and as a path elsewhere.
    EXPECT_THAT(outcome(manager->extract(package, QUrl::fromLocalFile(out).toString())),
                ElementsAre("2/5", "3/5", "4/5", "extractComplete"));
    EXPECT_THAT(files(), ElementsAre("out/d/a.db", "out/d/empty", "out/d/เสียง/b.mp3"));
    EXPECT_EQ(readFile(out + "/d/a.db"), "content");
    EXPECT_EQ(readFile(out + "/d/เสียง/b.mp3"), large);
    EXPECT_FALSE(QFile::exists(out + "/e"));
}

TEST_F(Zip, NothingIsWrittenOutsideTheDestination)
{
    // The first five entries lead out of the destination and are passed over without an event, so
    // progress starts at 6/9. "../out-side/x" shares its beginning with "out", which a bare
    // comparison of prefixes would let through. The link is written as a plain file, so the last
    // entry finds no folder of that name and ends the extraction.
    pack({{home.filePath("absolute").toUtf8()},
          {"../up"},
          {"d/../../up"},
          {"..\\back"},
          {"../out-side/x"},
          {"d/../in"},
          {"d\\windows"},
          {"link", "..", S_IFLNK | 0777},
          {"link/through"}});

    EXPECT_THAT(outcome(manager->extract(package, out)),
                ElementsAre("6/9", "7/9", "8/9",
                            "extractError Error : Can't extract file ( link/through )"));
    EXPECT_THAT(files(), ElementsAre("out/d/windows", "out/in", "out/link"));
    EXPECT_FALSE(QFileInfo(out + "/link").isSymLink());
}

TEST_F(Zip, DamageEndsTheExtractionAndLeavesNoPartialFile)
{
    pack({{"a"}, {"b", QByteArray(200'000, 'x') + "sound"}, {"c"}});
    // The replacement has the same length, so the layout of the archive stays intact and just the
    // content of b no longer matches its checksum.
    writeFile(package, readFile(package).replace("sound", "noise"));
    EXPECT_THAT(outcome(manager->extract(package, out)),
                ElementsAre("1/3", "extractError Error : Can't extract file ( b )"));
    EXPECT_THAT(files(), ElementsAre("out/a"));

    // The directory of a ZIP file lies at its end, so a file cut to 1000 bytes can't even be
    // loaded.
    writeFile(package, readFile(package).left(1000));
    EXPECT_THAT(outcome(manager->extract(package, out)),
                ElementsAre("extractError Error : Can't load *.zip file"));
}

TEST_F(Zip, ALargeEntryIsWrittenInPiecesAndRemovedIfAbandoned)
{
    constexpr int size = 4'000'000;
    pack({{"large", QByteArray(size, 'x')}});
    {
        ZipExtraction extraction(package, out);
        // The size of a missing file is 0, so this steps until the first piece is on disk. By then
        // less than 400,000 bytes, a tenth of the entry, may be written.
        while (QFileInfo(out + "/large").size() == 0)
            ASSERT_EQ(extraction.step().outcome, ZipJob::Step::Working);
        EXPECT_LT(QFileInfo(out + "/large").size(), size / 10);
    }
    EXPECT_THAT(files(), ElementsAre());
}

TEST_F(Zip, DestroyingTheManagerStopsTheWork)
{
    pack({{"a"}, {"b"}});
    // The manager goes from within its own signal, after the first file. settle() then gives b the
    // chance to appear if the work went on.
    QObject::connect(manager.get(), &ZipManager::extractProgress, [this] { manager.reset(); });
    ASSERT_TRUE(manager->extract(package, out));
    ASSERT_TRUE(eventually([this] { return !manager; }));
    settle();
    EXPECT_THAT(files(), ElementsAre("out/a"));
}

TEST_F(Zip, BadArgumentsAreRefusedAtOnce)
{
    const QString missing = home.filePath("missing");
    const QString file = home.filePath("deck.ZIP");
    writeFile(file, "content");
    writeFile(package, "");

    // Some cases have more than one thing wrong and so fix the order of the checks: with both
    // paths missing, extract() names the destination, and addFolder() finds the folder empty
    // before it looks at the output.
    const std::pair<QStringList, QString> cases[] = {
        {outcome(manager->extract(missing, missing)), missing + " isn't exist"},
        {outcome(manager->extract(missing, file)), file + " isn't directory"},
        {outcome(manager->extract(missing, out)), " File isn't exists "},
        {outcome(manager->extract(file, out)), " File Type : deck.ZIP isn't *.zip file "},
        {outcome(manager->extract(package, out)), " File size can't be zero "},
        {outcome(manager->addSingleFile(out, out)), " File isn't exist "},
        {outcome(manager->addMultipleFile({}, out)), " File list can't be empty"},
        {outcome(manager->addMultipleFile({file, missing}, out)), "missing isn't exist "},
        {outcome(manager->addFolder(missing, out)), " Folder isn't exists "},
        {outcome(manager->addFolder(file, out)), file + " isn't Folder "},
        {outcome(manager->addFolder(out, missing)), " Folder is empty "},
        {outcome(manager->addSingleFile(file, missing)), " Output folder isn't exist "},
        {outcome(manager->addSingleFile(file, file)), file + " isn't folder "},
        {outcome(manager->addSingleFile(file, out, "pack.rar")), " Output file isn't ZIP file "},
    };
    for (const auto &[refusal, expected] : cases)
        EXPECT_THAT(refusal, ElementsAre(expected));
}

TEST_F(Zip, ACreatedArchiveHoldsTheFilesUnderTheirBareNames)
{
    writeFile(home.filePath("in/a"), "first");
    writeFile(home.filePath("in/b/deeper"), "passed over");
    writeFile(home.filePath("in/c"), "");
    writeFile(package, "an older file");

    // The total is twice the number of files, 4 for a and c. The subfolder is passed over, and
    // "deck" gets its suffix, since the archive is then read as deck.zip.
    EXPECT_THAT(outcome(manager->addFolder(home.filePath("in"), home.path(), "deck")),
                ElementsAre("0/4", "2/4", "4/4", "addComplete"));
    EXPECT_THAT(outcome(manager->extract(package, out)),
                ElementsAre("1/2", "2/2", "extractComplete"));
    EXPECT_EQ(readFile(out + "/a"), "first");

    // A folder in the list adds no entry, and the empty archive can still be extracted.
    EXPECT_THAT(outcome(manager->addMultipleFile({out}, home.path(), "deck.zip")),
                ElementsAre("2/2", "addComplete"));
    EXPECT_THAT(outcome(manager->extract(package, out)), ElementsAre("extractComplete"));
}

TEST_F(Zip, ACreationThatCannotReadOrWriteFails)
{
    // Not even root can read this file from its start.
    EXPECT_THAT(outcome(manager->addSingleFile("/proc/self/mem", out)),
                ElementsAre("addError Error : Can't read file ( mem )"));

    writeFile(package, "content");
    // A folder takes the place of the default output file, so the reading succeeds and the writing
    // fails.
    QDir(out).mkdir("example.zip");
    EXPECT_THAT(outcome(manager->addSingleFile(package, out)),
                ElementsAre("0/2", "addError Error can't write ZIP to disk"));
}
