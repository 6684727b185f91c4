/*
 * Two trials with the deck list: one prepares a home folder with a deck and a picture of the
 * window, the other loads a deck and reports its time, longest turn and memory.
 */
#include "Learner.h"
#include "Meters.h"
#include "Trials.h"

#include <QDir>

void moveIn()
{
    Learner learner;
    learner.app.loadDeck("Everyday Words");
    learner.rest(500ms);
    EXPECT_TRUE(learner.app.window()->grabWindow().save(QDir::home().filePath("my_decks.png")));
}

void loadTrial()
{
    constexpr double fixedPauseMilliseconds = 1000;
    Learner learner;
    const AppDriver &app = learner.app;
    app.tap("btnAdd");
    app.tap("Heavy", app.item("VocamoDownloadListView"));
    QQuickItem *loadButton = app.item("buttonLoad");
    learner.rest(500ms);

    report("before_load_mb", residentMegabytes());
    // From here the peak starts at the present size, so what the start of the app needed does not
    // count.
    forgetPeakMemory();
    const Navigator &navigator = app.navigator();
    const Learner::Timing timing = learner.timeTap(
        loadButton, [&] { return navigator.currentScreen() == ScreenId::VocamoDeckView; });
    report("load_peak_mb", peakMegabytes());
    // A load that lasts 3200 ms with the pause is reported as 2200.
    report("load_ms", timing.total - fixedPauseMilliseconds);
    report("load_turn_ms", timing.longestTurn);
    EXPECT_TRUE(app.sees("Heavy"));
}
