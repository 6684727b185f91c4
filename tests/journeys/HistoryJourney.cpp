#include "Journey.h"

namespace {

/// A learner with the deck "Everyday Words", whose stages have ten words each.
class HistoryJourney : public Journey
{
protected:
    HistoryJourney()
    {
        signIn();
        loadDeck("Everyday Words");
    }

    /// From "My Decks" to the stages of the first level.
    void openStages()
    {
        app.tap("Everyday Words");
        app.tap("imgPractice");
        app.tap("Start Level 1");
        ASSERT_TRUE(app.sees("TrelkVocamoStageView"));
    }

    /// From the stages to the card of the first word, "Abundant".
    void openCards()
    {
        app.tap("Stage 1");
        ASSERT_TRUE(app.sees("TrelkVocamoListing"));
        app.wait(3s);
        app.tap("tsChangeMode");
        ASSERT_TRUE(app.sees("1 / 10"));
    }

    /// Records the word on the card, and hears the playback to its end.
    void record()
    {
        app.tap("btnRecord_top");
        app.wait(200ms);
        world.microphone.speak();
        app.tap("Stop");
        ASSERT_TRUE(eventually([this] {
            if (!app.find("connect to server .."))
                app.wait(150ms);
            return app.find("Play Back") != nullptr;
        }));
        world.speaker.finish();
        world.speaker.finish();
        app.wait(10ms);
        ASSERT_TRUE(app.seesNo("RecordPopupBox"));
    }

    /// Records "Abundant" with the server up, and "O'clock" with it down. A mark holds a blank
    /// in place of an apostrophe.
    void recordOnlineThenOffline()
    {
        openStages();
        openCards();
        record();
        server.goDown();
        for (int card = 1; card < 9; ++card)
            app.tap("btnNext_top");
        record();
        app.tap("btnBack");
    }

    void expectHistory(const QStringList &words)
    {
        openTab(Tab::History);
        EXPECT_TRUE(app.sees(QString("%1 Vocab(s)").arg(words.size())));
        for (const QString &word : words)
            EXPECT_TRUE(app.sees(word));
    }

    void upload(const QString &outcome)
    {
        openTab(Tab::Setting);
        app.tap("btnUpdate");
        EXPECT_TRUE(app.sees(outcome));
        app.tap("OK");
    }

    bool isOpen(const QString &stage) const { return app.item(stage)->isEnabled(); }
};

TEST_F(HistoryJourney, AnOfflineRecordingIsUploadedAndComesBackAfterASignOut)
{
    recordOnlineThenOffline();
    upload("Error : Please check network connection.");
    expectHistory({"Abundant", "O clock  (Offline)"});
    app.screenshot("history-offline");

    server.goUp();
    upload("Synchronize complete");
    expectHistory({"Abundant", "O clock"});
    app.screenshot("history-synced");

    openTab(Tab::Setting);
    app.tap("btnLogout");
    app.tap("textConfirmDisplay");
    signIn();
    expectHistory({"Abundant", "O'clock"}); // as the server's deck spells it

    // The upload names no entry ids, yet the marks must count for their stage again.
    openTab(Tab::Decks);
    loadDeck("Everyday Words");
    openStages();
    EXPECT_TRUE(app.sees("[2/10]"));
    EXPECT_TRUE(isOpen("Stage 2"));
}

TEST_F(HistoryJourney, EachSettingTakesEffectAfterARestart)
{
    recordOnlineThenOffline();
    EXPECT_TRUE(isOpen("Stage 2"));

    // The middle of each slider: 2 synonyms, 3 repeats and 50 %.
    openTab(Tab::Setting);
    for (const char *slider : {"sysnum", "repeatnum", "levelnum"})
        app.tap(slider);
    restart();

    openStages();
    EXPECT_FALSE(isOpen("Stage 2"));
    openCards();
    EXPECT_EQ(app.property("lblfonthint", "text"), "1. pl _ _ _ _ _ _ _\n2. ample");
    app.tap("imgPlaySound");
    EXPECT_EQ(world.speaker.played.last().loops, 3);
}

} // namespace
