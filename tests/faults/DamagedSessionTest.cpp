/*
 * Overwrites the app's session file in two ways and checks that the app then starts at the
 * sign-in, that signing in brings the history back and that the bad file is kept under another
 * name. A take is recorded first, because without one there would be no history to look for.
 */
#include "EntryRows.h"
#include "FaultJourney.h"

namespace {

using DamagedSessionTest = FaultJourney;

} // namespace

TEST_F(DamagedSessionTest, LeadsToTheSignInWhichBringsTheHistoryBack)
{
    signIn();
    loadDeck(sampleDeck);
    openFirstStage();
    tapRow(app, "Apple");
    speakTake();
    hearPlayback();

    const QString session = app.shareData().sessionFile();
    const struct
    {
        const char *damage;
        QByteArray content;
        // The suffix of the kept file. Both cases use the same folder, so the second finds
        // ".damaged" taken and gets ".damaged-2".
        QString keptAs;
    } cases[] = {
        {"garbage", QByteArray("<html>Not found</html>").repeated(100), ".damaged"},
        {"empty", {}, ".damaged-2"},
    };
    for (const auto &[damage, content, keptAs] : cases) {
        SCOPED_TRACE(damage);
        // The app is stopped before the file changes, so it meets the damage when it opens the
        // file at the next start.
        app.quit();
        writeFile(session, content);

        app.start();
        ASSERT_TRUE(app.sees("LoginView"));
        app.screenshot(QString("damaged-session-%1").arg(damage));
        signIn();
        openTab(Tab::History);
        EXPECT_TRUE(app.sees("1 Vocab(s)"));
        EXPECT_TRUE(app.sees("Apple"));
        app.screenshot(QString("damaged-session-%1-history").arg(damage));
        EXPECT_EQ(readFile(session + keptAs), content);
        openTab(Tab::Decks);
    }
    EXPECT_TRUE(hasSoundDatabases());
}
