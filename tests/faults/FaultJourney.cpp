/*
 * Holds the steps and checks that the fault tests share. The steps tap items by name and then look
 * for the page that should follow, so each one relies on where the last one ended: openHub(),
 * tapFirstStage(), playRound() and leaveResult() follow one another, as do speakTake() and
 * hearPlayback(). The checks read the session database and compare the deck's files on disk with
 * its package.
 */
#include "FaultJourney.h"

#include "CoreConnecter.h"
#include "DeckFiles.h"
#include "SessionFixture.h"
#include "ZipManager.h"

#include <QDirIterator>

void FaultJourney::signOut()
{
    openTab(Tab::Setting);
    app.tap("btnLogout");
    app.tap("textConfirmDisplay");
    app.item("LoginView");
}

void FaultJourney::deleteDeck(const QString &title)
{
    // While editing, a tap on the title asks to delete the deck instead of opening it. "btnDone"
    // ends that, so later taps open decks again.
    app.tap("btnEdit");
    app.tap(title);
    app.tap("textConfirmDisplay");
    app.tap("btnDone");
}

void FaultJourney::giveUpLoad(const QString &error)
{
    app.item(error);
    app.tap("btnOK");
    app.tap("buttonCancel");
    app.item("VocamoDeckView");
}

void FaultJourney::backToMyDecks()
{
    // Works from any depth up to ten pages. The limit ends the loop on a page that cannot be left,
    // and the line after it then looks for the deck view in vain.
    for (int depth = 0; depth < 10 && !app.find("VocamoDeckView"); ++depth)
        app.tap("btnBack");
    app.item("VocamoDeckView");
}

void FaultJourney::openFirstStage()
{
    for (const QString &target : QStringList{sampleDeck, "imgPractice", "Start Level 1", "Stage 1"})
        app.tap(target);
    unlockList();
}

void FaultJourney::unlockList()
{
    app.item("btnBack");
    app.wait(3s);
}

void FaultJourney::speakTake(const QString &button)
{
    // Silences what the page is still playing, so that it does not mix with the sounds that
    // hearPlayback() finishes later.
    world.speaker.stopAll();
    app.tap(button);
    app.wait(200ms);
    world.microphone.speak();
    app.tap("Stop");
    // Any message other than the two for work in progress ends the wait, even one that tells of a
    // failure. ASSERT_TRUE leaves only this helper when it fails; the test that called it runs on.
    ASSERT_TRUE(eventually([this] {
        const QString status = app.property("RecordPopupBox", "message").toString();
        const bool isEncoding = status.startsWith("Please wait") || status.startsWith("Encoding");
        if (isEncoding)
            app.wait(10ms);
        return !isEncoding;
    }));
}

void FaultJourney::hearPlayback()
{
    // Each look ends the sound that is playing, so that the next one can begin, until the message
    // says that the take is saved.
    ASSERT_TRUE(eventually([this] {
        if (!world.speaker.playing().isEmpty())
            world.speaker.finish();
        return app.find("Complete Sound Save.");
    }));
    app.wait(10ms);
    ASSERT_TRUE(app.seesNo("RecordPopupBox"));
}

void FaultJourney::openHub(const QString &title)
{
    app.tap(title);
    app.tap("imgTest");
    app.item("VocamoRootTestPage");
}

void FaultJourney::tapFirstStage()
{
    // The search is limited to "level1", so a stage of the same name in another level is not
    // tapped.
    app.tap("Stage 1", app.item("level1"));
}

void FaultJourney::playRound(const std::function<void()> &onStep)
{
    constexpr int mostSteps = 30;
    // The limit keeps a round that never reaches its result from running forever. `onStep` runs
    // before the page is answered, so it sees the current question and can still set the draw for
    // the next.
    for (int step = 0; step < mostSteps && !app.find("VocamoResultPage"); ++step) {
        if (onStep)
            onStep();
        if (app.find("VocamoLearnPage"))
            app.tap("btnNext");
        else
            player.answerRight();
    }
    app.item("VocamoResultPage");
}

void FaultJourney::leaveResult()
{
    // The result page offers one of two buttons, depending on the round.
    QQuickItem *button = app.item(app.find("btnOK") ? "btnOK" : "btnStop");
    // The button may still be disabled when the page appears, and a tap would then have no effect.
    ASSERT_TRUE(eventually([&] {
        app.wait(10ms);
        return button->isEnabled();
    }));
    app.tap(button);
    app.item("VocamoRootTestPage");
}

QStringList FaultJourney::rows(const QString &sql)
{
    return sessionRows(AppDriver::shareData(), sql);
}

testing::AssertionResult FaultJourney::hasWholeDeck() const
{
    const QTemporaryDir unpacked;
    ZipManager zip;
    bool isUnpacked = false;
    // extract() only starts the work. The signal is connected first, so that it cannot be missed,
    // and the flag is polled below.
    QObject::connect(&zip, &ZipManager::extractComplete, &zip, [&] { isUnpacked = true; });
    if (!zip.extract(SAMPLE_DECKS_FOLDER "/picture_words.zip", unpacked.path())
        || !eventually([&] { return isUnpacked; }))
        return testing::AssertionFailure() << "The package cannot be unpacked";

    const QDir root(DeckFiles::root(AppDriver::shareData()));
    // Goes by the files of the package, so an additional file in the deck's folder does not count
    // as damage.
    for (QDirIterator files(unpacked.path(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString name = QDir(unpacked.path()).relativeFilePath(files.next());
        if (readFile(root.filePath(name)) != readFile(files.filePath()))
            return testing::AssertionFailure() << name << " is missing or damaged";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult FaultJourney::hasSoundDatabases() const
{
    const QString check = "PRAGMA integrity_check";
    // SQLite answers with the single row "ok" for a sound database and with one row for each
    // problem otherwise.
    if (const QStringList findings = rows(check); findings != QStringList{"ok"})
        return testing::AssertionFailure() << "Session: " << findings.join("; ");

    const CoreConnecter core(world.platform);
    const SqlResult result =
        EncryptedDatabase(core.FILE_DB(), core.KEY_DB(), EncryptedDatabase::Mode::Update)
            .execute(check);
    // If the query itself fails, the error text takes the place of the finding. It is not "ok"
    // either, so both cases are reported in the same way.
    const QString finding = result ? result.rows.first().text("integrity_check") : result.error;
    if (finding != "ok")
        return testing::AssertionFailure() << "Core: " << finding;
    return testing::AssertionSuccess();
}
