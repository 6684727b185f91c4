/*
 * Drives the note pop-up in a small QML scene and checks what it shows and what it writes to
 * user_def. The two seeded rows share either the entry id or the deck id with the current entry,
 * but not both, so a save that matched on one key alone would show up as a changed row.
 */
#include "ModelLocator.h"
#include "QmlScene.h"
#include "SessionFixture.h"
#include "TestPlatform.h"

using testing::ElementsAre;

namespace {

TEST(NoteTest, KeepsOneNoteForEachEntryOfEachDeck)
{
    TestPlatform world;
    ModelLocator locator(world.platform);
    ShareData &shareData = locator.shareData;
    openSession(shareData);
    sessionRows(shareData, R"(INSERT INTO user_def (usd_wid, usd_deck, usd_def)
                              VALUES (1, '8', 'other deck'), (2, '7', 'other entry'))");
    shareData.CurrentDeckId = "7";
    shareData.DeckType = "word";
    shareData.CurrentGroup = "Travel";
    shareData.currentWid = "1";
    shareData.currentWord = "Cat";

    QmlScene scene(R"(
        import Vocamo.Kit
        import Vocamo.Study
        PopupLayer {
            property alias open: note.open
            NotePopupBox { id: note }
        })");
    scene.root()->setProperty("open", true);
    EXPECT_EQ(scene.property("lblChk", "text"), "Cat");
    EXPECT_EQ(scene.property("textNote", "text"), "กรุณาเพิ่มคำอธิบายของท่านเอง");

    scene.tap("btnSave");
    // The stamp 09:01:00 checked below belongs to the second save. Both saves together leave a
    // single row for entry 1 of deck 7.
    world.clock.advance(1min);
    scene.item("textNote")->setProperty("text", QString());
    scene.type("it's a pet");
    scene.tap("btnSave");
    scene.type(", unsaved");
    scene.tap("btnCancel");
    EXPECT_TRUE(scene.seesNo("textNote"));
    EXPECT_THAT(sessionRows(shareData, "SELECT usd_word, usd_def, usd_last_mod FROM user_def"),
                ElementsAre("|other deck|", "|other entry|", "cat|it's a pet|2025-06-11 09:01:00"));

    // The deck type changes only the heading, now the group. The text typed before Cancel is gone.
    shareData.DeckType = "sentence";
    scene.root()->setProperty("open", true);
    EXPECT_EQ(scene.property("lblChk", "text"), "Travel");
    EXPECT_EQ(scene.property("textNote", "text"), "it's a pet");
}

} // namespace
