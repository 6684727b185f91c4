/*
 * Brings the app to a signed-in state with the fruit deck open at level 1, stage 1, and gives
 * tests the means to open screens, tap stages and store learned or due words directly in the
 * session database. The fruit list feeds the deck, the player's answers and the stored rows alike,
 * so the ids passed to the setters have to come from it.
 */
#include "TrainingFixture.h"

#include <QFileInfo>

namespace {

// A word listed twice keeps its last definition: "banana" with id 9 comes first and is overwritten
// by id 2, the one in stage 1.
QMap<QString, QString> definitionsOf(const QList<TestEntry> &entries)
{
    QMap<QString, QString> definitions;
    for (const TestEntry &entry : entries)
        definitions[entry.word] = entry.def.toString();
    return definitions;
}

TestEntry entryWithId(const QList<TestEntry> &entries, int wid)
{
    // The id has to be in the list, as the iterator is dereferenced without a check for the end.
    return *std::ranges::find(entries, wid, &TestEntry::wid);
}

} // namespace

TrainingFixture::TrainingFixture()
    : player(app, definitionsOf(fruit()))
{
    app.startSignedIn();
    openTestDeck(shareData(), "word", fruit());
    shareData().userLevel = 1;
    shareData().userStage = "1";
}

QList<TestEntry> TrainingFixture::fruit()
{
    return {
        {.wid = 9, .word = "banana", .def = "สีเหลือง", .stage = 10},
        {.wid = 2, .word = "banana", .def = "กล้วย"},
        {.wid = 1,
         .word = "apple",
         .def = "แอปเปิล",
         .hint = "pome; pippin,, fruit",
         .mnemonics = "A"},
        {.wid = 3, .word = "cat's eye", .def = "ลำไย"},
        {.wid = 4, .word = "date", .def = "อินทผลัม"},
        {.wid = 5, .word = "elder", .def = "เอลเดอร์"},
        {.wid = 6, .word = "fig", .def = "มะเดื่อ"},
        {.wid = 7, .word = "grape", .def = "องุ่น"},
        {.wid = 8, .word = "kiwi", .def = "กีวี", .stage = 2},
        {.wid = 10, .word = "lemon", .def = "มะนาว", .level = 2},
        {.wid = 11, .word = "mango", .def = "มะม่วง", .level = 2},
    };
}

void TrainingFixture::open(ScreenId::Id screen, const StageItem &item) const
{
    app.open(screen, QVariant::fromValue(item));
}

void TrainingFixture::tapStage(int level, int stage) const
{
    app.tap(QString("Stage %1").arg(stage), app.item(QString("level%1").arg(level)));
}

void TrainingFixture::setLearned(const QList<int> &wids, const QString &deckId)
{
    for (const int wid : wids) {
        const TestEntry entry = entryWithId(fruit(), wid);
        // A failed assertion leaves this method only; the calling test goes on.
        ASSERT_TRUE(shareData().sessionDBConn().query(
            "INSERT INTO user_learn_list VALUES (NULL, :wid, :word, :deck, :lv, :stage, NULL, '1')",
            {{":wid", wid},
             {":word", entry.word},
             {":deck", deckId},
             {":lv", entry.level},
             {":stage", entry.stage}}));
    }
}

void TrainingFixture::setDue(int wid, const QString &dueIn, int round, int wrong)
{
    const TestEntry entry = entryWithId(fruit(), wid);
    SQLiteManager &session = shareData().sessionDBConn();
    // The due time counts from the session's own clock, not from SQLite's current time, so it
    // agrees with a clock that a test controls. The default "-1 hour" makes the word due already.
    ASSERT_TRUE(session.query(R"(INSERT INTO user_question_list
                                 VALUES (NULL, :wid, :word, '7', :lv, :stage, NULL, '1',
                                         datetime(:now, :dueIn), :round, :wrong, 0))",
                              {{":wid", wid},
                               {":word", entry.word},
                               {":lv", entry.level},
                               {":stage", entry.stage},
                               {":now", session.now()},
                               {":dueIn", dueIn},
                               {":round", round},
                               {":wrong", wrong}}));
}

QString TrainingFixture::picture(const QQuickItem *item)
{
    // Drops folder and suffix, so a source ending in "/apple.png" gives "apple".
    return QFileInfo(item->property("source").toUrl().path()).baseName();
}
