/*
 * Runs the recording pop-up in a bare scene with a fake clock, microphone, speaker and HTTP. A
 * take passes from the count-in through recording and encoding to a mark in user_read_flag and a
 * saveHistory request; the reply starts the playback, after which set_read is signalled. Tests
 * choose an entry with focus, start a take with open or record, answer the request themselves and
 * then let the playback end with hearPlayback.
 */
#include "DeckFiles.h"
#include "ModelLocator.h"
#include "QmlScene.h"
#include "Recording.h"
#include "SessionFixture.h"
#include "TestPlatform.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The scene logs signals in events and each change of the status line in statuses, so that a test
// can still check a text that was replaced before it could look.
constexpr auto opener = R"(
    import QtQuick
    import Vocamo.Kit
    import Vocamo.Study

    PopupLayer {
        id: root

        property var events: []
        property var statuses: []
        readonly property string status: popup.controller.status
        onStatusChanged: statuses.push(status)
        function start() { popup.start() }

        RecordPopupBox {
            id: popup
            onSetRead: word => root.events.push("set_read " + word)
            onClose: root.events.push("close")
        }
    })";

} // namespace

// The members depend on their order: the locator is built on the platform and shareData refers
// into the locator, while destruction runs the other way and takes the scene first. The scene is
// optional so that a test can destroy it early.
class RecordPopup : public testing::Test
{
protected:
    RecordPopup()
    {
        openSession(shareData);
        // Level and stage reappear as 2/3 in the mark of a word deck, with "-" for the group. The
        // other deck types store 0/0 and the group Colours.
        shareData.userLevel = 2;
        shareData.userStage = "3";
        shareData.CurrentGroup = "Colours";
        focus("word", "Don't");
    }

    void focus(const QString &deckType, const QString &word)
    {
        // The deck type doubles as the deck id, so a mark such as 57/law/socithai/0/0/Colours/0
        // tells which deck it was written for.
        openTestDeck(shareData, deckType, {}, deckType);
        shareData.currentWid = "57";
        shareData.currentWord = word;
        writeFile(DeckFiles(shareData).sound({"57", word, "Colours"}), "mp3");
    }

    void open() { QMetaObject::invokeMethod(scene->root(), "start"); }

    /// Opens the pop-up, says something and taps. The request then waits for its answer.
    void record()
    {
        open();
        // The count-in says "Ready...go!" at 100 ms and the recording starts at 200 ms. Speaking
        // earlier would find the microphone closed.
        world.clock.advance(200ms);
        world.microphone.speak();
        tap();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(eventually([this] { return !world.http.isIdle(); }));
    }

    // The playback consists of two sounds, so the speaker has to finish twice. The signal set_read
    // follows 10 ms after the second one.
    void hearPlayback()
    {
        world.speaker.finish();
        world.speaker.finish();
        world.clock.advance(10ms);
        settle();
    }

    // The effect depends on the state: while recording, the tap ends the take; in the count-in or
    // once the request is out, it closes the pop-up.
    void tap() const { scene->tap("imageDisplay"); }
    QString status() const { return scene->property("messageDisplay", "text").toString(); }
    bool isOpen() const { return scene->find("RecordPopupBox"); }
    QStringList events() const { return scene->root()->property("events").toStringList(); }
    QStringList statuses() const { return scene->root()->property("statuses").toStringList(); }
    // Gives each mark as one text, such as 57/don t/word/2/3/-/1. The last part is uls_syn, which
    // turns from 0 to 1 when the server has accepted the mark. In SQL a NULL in any of the columns
    // would make the whole text NULL.
    QStringList marks() const
    {
        return sessionRows(shareData,
                           R"(SELECT uls_wid || '/' || uls_word || '/' || uls_deck_id || '/' ||
            uls_level || '/' || uls_stage || '/' || uls_group || '/' || uls_syn FROM user_read_flag)");
    }

    // Runs while the scene and the session still exist. A test must therefore have ended its
    // takes, by playback, tap or stopAll, or the check for leftover Recording objects fails.
    void TearDown() override
    {
        settle();
        EXPECT_THAT(shareData.sessionWork()->findChildren<Recording *>(), IsEmpty());
        EXPECT_FALSE(world.microphone.isOpen());
    }

    TestPlatform world;
    ModelLocator locator{world.platform};
    ShareData &shareData = locator.shareData;
    std::optional<QmlScene> scene{std::in_place, opener};
};

TEST_F(RecordPopup, CountsInRecordsReportsPlaysBackAndCloses)
{
    open();
    EXPECT_EQ(status(), "");
    world.clock.advance(100ms);
    EXPECT_EQ(status(), "Ready...go!");
    EXPECT_FALSE(world.microphone.isOpen());
    scene->screenshot("record-ready");
    world.clock.advance(100ms);
    EXPECT_EQ(status(), "Recording..");
    world.microphone.speak();
    // With the count-in of 200 ms the clock now stands at 3.2 s after the start, hence 00:03 here
    // and the stamp 09:00:03 below.
    world.clock.advance(3s);
    EXPECT_EQ(status(), "00:03");
    scene->screenshot("record-listening");

    scene->tap("Stop");
    ASSERT_TRUE(scene->sees("connect to server .."));
    EXPECT_THAT(statuses().last(3), ElementsAre("Please wait while saving", "Encoding mp3 ..(100%)",
                                                "connect to server .."));
    scene->screenshot("record-saving");
    // The mark is already stored, with uls_syn 0, while the request still waits for its answer.
    EXPECT_THAT(
        sessionRows(shareData, "SELECT uls_lastmod FROM user_read_flag WHERE uls_syn = '0'"),
        ElementsAre("2025-06-11 09:00:03"));

    world.http.take("saveHistory").answer("<html>");
    EXPECT_EQ(status(), "Play Back");
    scene->screenshot("record-playback");
    world.speaker.finish();
    world.speaker.finish();
    EXPECT_EQ(status(), "Complete Sound Save.");
    EXPECT_THAT(events(), IsEmpty());
    world.clock.advance(10ms);
    EXPECT_THAT(events(), ElementsAre("set_read Don't"));
    EXPECT_FALSE(isOpen());
}

TEST_F(RecordPopup, NamesTheEntryAsItsTypeOfDeckDoes)
{
    // Only the word deck shows the word as title and reports it in lower case. The statuses 200, 0
    // and 500 show that a failed request leaves the last part of the mark at 0, but the playback
    // and set_read follow all the same.
    const struct
    {
        QString type, word, title, reported;
        int httpStatus;
        QString mark;
        QStringList played;
    } cases[] = {
        {"word",
         "Don't",
         "Don't",
         "don't",
         200,
         "57/don t/word/2/3/-/1",
         {"word_don't.mp3", "don't.mp3"}},
        {"sentence",
         "It's red",
         "Colours",
         "It 's red",
         0,
         "57/it s red/sentence/0/0/Colours/0",
         {"It's red.mp3", "57.mp3"}},
        {"socithai",
         "Law",
         "Colours",
         "Law",
         500,
         "57/law/socithai/0/0/Colours/0",
         {"57.mp3", "57.mp3"}},
    };
    for (const auto &[type, word, title, reported, httpStatus, mark, played] : cases) {
        SCOPED_TRACE(type);
        focus(type, word);
        record();
        EXPECT_EQ(scene->property("lblTitle", "text"), title);

        const FakeHttp::Call call = world.http.take("flashcard/vocamo_api/saveHistory");
        const QMap<QString, QString> fields{
            {"userid", "42"},
            {"wid", "57"},
            {"word", reported},
            {"deck", type},
            {"app_id", shareData.APP_ID},
            {"app_secret", shareData.APP_SECRET},
        };
        // Comparing the whole map also catches a field too many.
        EXPECT_EQ(call.fields, fields);
        call.answer({}, httpStatus);
        hearPlayback();

        // The cases share one scene and one database, so marks and events pile up; hence Contains
        // here and last() below.
        EXPECT_THAT(marks(), testing::Contains(mark));
        EXPECT_EQ(world.speaker.takePlayed(), played);
        EXPECT_EQ(events().last(), "set_read " + word);
    }
}

TEST_F(RecordPopup, WarnsAndThenStopsByItself)
{
    // Recording stops 6 s after the warning. For a word the checks fall at 4.95 s, 5.05 s with the
    // first warning, 10.95 s with 0 seconds left, and 11.05 s, when the take has ended by itself.
    // For the other two types each of them comes 20 s later.
    for (const auto &[type, warning] :
         {std::pair{"word", 5s}, {"sentence", 25s}, {"socithai", 25s}}) {
        SCOPED_TRACE(type);
        focus(type, "Red");
        open();
        world.clock.advance(200ms);
        world.microphone.speak();

        world.clock.advance(warning - 50ms);
        EXPECT_EQ(status(), warning == 5s ? "00:04" : "00:24");
        world.clock.advance(100ms);
        EXPECT_EQ(status(), "Hurry up! 5 seconds left");
        scene->screenshot("record-hurry");
        world.clock.advance(5900ms);
        EXPECT_EQ(status(), "Hurry up! 0 seconds left");
        world.clock.advance(100ms);
        ASSERT_TRUE(scene->sees("connect to server .."));
        EXPECT_EQ(statuses().last(3).first(), "Times Up!!\nPlease wait while saving");

        world.http.take("saveHistory").answer({});
        hearPlayback();
    }
}

TEST_F(RecordPopup, WorkGoesOnWithItsOwnEntryAfterAnEarlyClose)
{
    focus("sentence", "It's red");
    record();
    const FakeHttp::Call first = world.http.take("saveHistory");
    tap();
    EXPECT_FALSE(isOpen());

    // Entry and deck change before the reply arrives. The mark and set_read must still name the
    // sentence that was recorded, not Apple.
    focus("word", "Apple");
    open();
    first.answer({});
    hearPlayback();

    EXPECT_THAT(world.speaker.takePlayed(), ElementsAre("It's red.mp3", "57.mp3"));
    EXPECT_THAT(marks(), ElementsAre("57/it s red/sentence/0/0/Colours/1"));
    EXPECT_THAT(events(), ElementsAre("close", "set_read It's red"));
    EXPECT_EQ(status(), "") << "The second pop-up shows only its own recording";
    // Ends the second pop-up within its count-in, so that nothing is left for TearDown to find.
    tap();
}

TEST_F(RecordPopup, ASavedTakeOutlivesItsScreenButARunningOneDoesNot)
{
    record();
    tap();
    open();
    world.clock.advance(200ms);
    ASSERT_TRUE(world.microphone.isOpen());

    // Two takes exist here: the first waits for its reply, the second is recording. Destroying the
    // scene ends the second and closes the microphone, while the first still handles its reply and
    // sets its mark to 1.
    scene.reset();
    settle();
    EXPECT_FALSE(world.microphone.isOpen());
    world.http.take("saveHistory").answer({});
    EXPECT_THAT(marks(), ElementsAre("57/don t/word/2/3/-/1"));
    // The reply has started a playback that this test does not play to its end.
    world.speaker.stopAll();
}

TEST_F(RecordPopup, NothingIsKeptOfATapInTheCountInOrOfSilence)
{
    open();
    // 150 ms lies between "Ready...go!" and the start of the recording. The further second proves
    // that the cancelled count-in does not open the microphone later.
    world.clock.advance(150ms);
    tap();
    world.clock.advance(1s);
    EXPECT_FALSE(world.microphone.isOpen());

    open();
    world.clock.advance(1min);
    EXPECT_EQ(status(), "Vocamo Cant hear any sound! Pls Try Again !! ");
    scene->screenshot("record-failed");
    scene->tap("Close");

    EXPECT_FALSE(isOpen());
    EXPECT_THAT(events(), ElementsAre("close", "close"));
    EXPECT_THAT(marks(), IsEmpty());
}

TEST_F(RecordPopup, AMarkThatCannotBeWrittenIsNotAnnounced)
{
    // Without the table the mark cannot be stored. The request still goes out, but its reply leads
    // to neither playback nor set_read, and the pop-up stays as it is until it is tapped.
    ASSERT_TRUE(shareData.sessionDBConn().query("DROP TABLE user_read_flag"));
    record();
    world.http.take("saveHistory").answer({});
    world.clock.advance(1s);

    EXPECT_EQ(status(), "connect to server ..");
    EXPECT_THAT(world.speaker.played, IsEmpty());
    tap();
    EXPECT_THAT(events(), ElementsAre("close"));
}
