#pragma once

#include "QuizPlayer.h"
#include "SessionFixture.h"
#include "StageItem.h"

/// The app with deck 7 open at level 1, stage 1. Its words have no sounds and no pictures.
class TrainingFixture : public testing::Test
{
protected:
    TrainingFixture();

    /// Level 1 holds "apple" to "grape" (ids 1 to 7) in stage 1, "kiwi" in stage 2 and another
    /// "banana" in stage 10. Level 2 holds "lemon" and "mango" in stage 1.
    static QList<TestEntry> fruit();

    void open(ScreenId::Id screen, const StageItem &item) const;
    void tapStage(int level, int stage) const;

    /// Stores rows as a restore does. `dueIn` is a modifier of SQLite's datetime().
    void setLearned(const QList<int> &wids, const QString &deckId = "7");
    void setDue(int wid, const QString &dueIn = "-1 hour", int round = 0, int wrong = 0);

    QStringList rows(const QString &sql) const { return sessionRows(shareData(), sql); }
    QString text(const QString &label) const { return app.property(label, "text").toString(); }
    /// The name of the packaged picture that an item shows.
    static QString picture(const QQuickItem *item);
    static ShareData &shareData() { return AppDriver::shareData(); }

    TestPlatform world;
    AppDriver app{world};
    QuizPlayer player;
};
