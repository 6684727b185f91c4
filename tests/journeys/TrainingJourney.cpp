/*
 * Plays quizzes on two decks and follows the plants, scores, uploads and rankings that come out of
 * them. The kind of the next question is fixed through the scripted random source, which has to be
 * set before the step that draws the question: before learn() for the first one, inside answer()
 * for those that follow. QuizPlayer gets the words with their meanings, from which it can tell
 * right choices from wrong ones.
 */
#include "Journey.h"
#include "QuizPlayer.h"
#include "SessionFixture.h"

#include <QTest>

namespace {

using testing::ElementsAre;

/// In the order in which a word with a sound and a picture has them.
enum Kind { Definition, Word, Voice, Image, SpellDefinition, SpellVoice, SpellImage };

class TrainingJourney : public Journey
{
protected:
    void openHub(const QString &deck)
    {
        signIn();
        loadDeck(deck);
        app.tap(deck);
        ASSERT_TRUE(app.sees("VocamoModePage"));
        app.screenshot("mode");
        app.tap("imgTest");
    }

    void tapStage(int stage) { app.tap(QString("Stage %1").arg(stage), app.item("level1")); }
    // The enum value is the number drawn: Voice scripts a 2, Image a 3.
    void askNextBy(Kind kind) { world.random.script = {kind}; }

    /// Answers right, and lets the question after it be of kind `next`.
    void answer(const QString &screenshot, Kind next)
    {
        app.screenshot("quiz-" + screenshot);
        player.tapRight();
        // Set before the wait, because the next question is drawn during it.
        askNextBy(next);
        player.awaitNextStep();
    }

    void learn(const QStringList &words)
    {
        for (const QString &word : words) {
            // The cards must come in this order; the last btnNext leads on to the questions.
            ASSERT_EQ(text("lblWord"), word);
            app.tap("btnNext");
        }
    }

    void leaveResult(const QString &button)
    {
        // The button may still be disabled when the result appears; each try lets the app run 100
        // ms further.
        ASSERT_TRUE(eventually([&] {
            app.wait(100ms);
            return app.item(button)->isEnabled();
        }));
        app.screenshot("result-" + text("lblHeader").toLower());
        app.tap(button);
    }

    QString text(const QString &label) const { return app.property(label, "text").toString(); }
    QString firstPlant() const
    {
        QTest::mouseMove(app.window(), {1, 1}); // a stage under the pointer hides its plant
        const QQuickItem *image = app.findAll("image", app.item("level1")).first();
        return image->property("source").toUrl().fileName();
    }

    QuizPlayer player{app,
                      {{"apple", "แอปเปิล"},
                       {"banana", "กล้วย"},
                       {"coconut", "มะพร้าว"},
                       {"mango", "มะม่วง"},
                       {"watermelon", "แตงโม"}}};
};

TEST_F(TrainingJourney, AStageGrowsBloomsAndIsWatered)
{
    openHub("Picture Words");
    EXPECT_EQ(firstPlant(), "seed.png");
    tapStage(1);
    app.screenshot("learn-picture");

    // Two cards and their practice, in which one choice is wrong.
    askNextBy(Definition);
    learn({"apple", "banana"});
    answer("definition", Word);
    app.screenshot("quiz-word");
    player.tapWrong();
    app.screenshot("quiz-wrong");
    player.awaitNextStep();
    EXPECT_EQ(text("lblWord"), "banana");
    app.screenshot("learn-review");
    app.tap("btnContinue");

    // Two more, with one question skipped.
    askNextBy(Voice);
    learn({"coconut", "mango"});
    answer("voice", Image);
    app.screenshot("quiz-image");
    app.tap("btnSkip");
    // A skipped word comes back for review just as a wrong one does.
    EXPECT_EQ(text("lblWord"), "mango");
    app.tap("btnContinue");

    // The last card and the test, whose upload fails.
    server.failOnce("saveResult_new", Fault::drop());
    learn({"watermelon"});
    EXPECT_THAT(player.answerRight(5),
                ElementsAre("apple", "banana", "coconut", "mango", "watermelon"));
    // Practice asked four questions and the test five; one wrong and one skipped leave seven
    // right. The 350 points below come to 50 for each of them.
    EXPECT_TRUE(app.sees("7 of 9"));
    leaveResult("btnOK");
    EXPECT_EQ(text("lblTotalScore"), "350");
    EXPECT_EQ(firstPlant(), "modepass.png");
    app.screenshot("hub-bloom");

    app.wait(4h);
    app.tap("btnBack");
    app.tap("Picture Words");
    app.tap("imgTest");
    // After four hours all five words are due, which the hub shows when it is opened again.
    EXPECT_EQ(firstPlant(), "water.png");
    EXPECT_EQ(text("lblTotalREmind"), "5");
    app.screenshot("hub-water");

    askNextBy(SpellDefinition);
    tapStage(1);
    answer("spell-definition", SpellVoice);
    answer("spell-voice", SpellImage);
    app.screenshot("quiz-spell-image");
    player.spell(player.word());
    app.screenshot("quiz-right");
    player.awaitNextStep();
    player.answerRight(2);
    leaveResult("btnOK");
    // Five right answers add 150 to the 350.
    EXPECT_EQ(text("lblTotalScore"), "500");
    EXPECT_EQ(firstPlant(), "modepass.png");

    // The second upload carried both quizzes, and the server counts each once.
    const QList<ServerRequest> uploads = server.requests("saveResult_new");
    ASSERT_EQ(uploads.size(), 2);
    // The dropped upload counts as a request too. Its 350 was kept and sent again together with
    // the new 150, in one field with a bar after each value.
    EXPECT_EQ(uploads.last().fields["uss_score"], "350|150|");
    // Nine and five questions less the skipped one give 13 rows, all of them marked as synced.
    EXPECT_THAT(sessionRows(app.shareData(), "SELECT us_syn, count(*) FROM user_score GROUP BY 1"),
                ElementsAre("1|13"));
    app.tap("btnRank");
    EXPECT_EQ(text("lblUScore"), "500");
    EXPECT_EQ(text("lblURank"), "4");
    app.screenshot("ranking-week");
    app.tap("btnOK");

    server.goDown();
    app.tap("btnRank");
    EXPECT_TRUE(app.sees("lblNodata"));
    app.screenshot("ranking-offline");
}

TEST_F(TrainingJourney, AScrambledDeckIsReviewedAndLearnedInPlainText)
{
    openHub("Everyday Words");
    EXPECT_EQ(firstPlant(), "seed.png");
    app.screenshot("hub-new");
    // After this tap a stage opens its words for review; the second tap below returns to learning.
    app.tap("tsChangeMode");
    tapStage(1);
    EXPECT_TRUE(app.sees("อยากรู้อยากเห็น"));
    app.screenshot("review");
    app.tap("btnOK");

    app.tap("tsChangeMode");
    tapStage(1);
    EXPECT_EQ(text("lbl_def"), "มากมาย อุดมสมบูรณ์");
    app.screenshot("learn-synonyms");

    askNextBy(Word);
    learn({"abundant", "brave"});
    EXPECT_TRUE(app.sees("มากมาย อุดมสมบูรณ์"));
    app.screenshot("quiz-definitions");
    app.tap("btnStop");
    // Stopping after two cards leaves the plant between seed and bloom.
    EXPECT_EQ(firstPlant(), "grow.png");
}

} // namespace
