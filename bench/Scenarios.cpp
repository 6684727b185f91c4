/*
 * Turns times and sizes into ratios of the app to a floor. measureProgram() watches programs from
 * outside: it starts them on the display and tells by the pixels when they have come up. The other
 * scenarios let a trial process measure itself and take in the lines that it prints, under the
 * names that the ratios then look up. A name that nothing has brought makes median() throw.
 */
#include "Scenarios.h"

#include "Meters.h"
#include "Testing.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <stdexcept>

namespace {

// Stalls are given in frames at 60 a second: a turn of 50 ms counts as 3.
constexpr double frameMilliseconds = 1000.0 / 60;

void await(const char *what, const std::function<bool()> &condition)
{
    if (!eventually(condition))
        throw std::runtime_error(std::string("Waited in vain for ") + what);
}

/// The display has no window manager, so every window lies in its top left corner.
QImage shown(const QRect &area)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

/// Bears a few stray pixels: the edges of glyphs depend on which others were drawn before.
bool isShown(const QImage &picture)
{
    // The 201st differing pixel ends the search, so a wholly different display is told early.
    constexpr int mostStrayPixels = 200;
    const QImage display = shown(picture.rect());
    int strayPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (display.pixel(x, y) != picture.pixel(x, y) && ++strayPixels > mostStrayPixels)
                return false;
        }
    }
    return true;
}

/// Black without a window, and white for a window that shows nothing.
QColor windowColour()
{
    return shown({240, 400, 1, 1}).pixelColor(0, 0);
}

bool isBareWindow(const QColor &colour)
{
    return colour == Qt::white;
}

// A blank white window does not count as the app's start; a coloured pixel does.
bool isLaunchImage(const QColor &colour)
{
    return colour != Qt::black && colour != Qt::white;
}

std::shared_ptr<QProcess> timeStart(Rig &rig, const QString &program,
                                    bool (*isFirstWindow)(const QColor &), Readings &readings,
                                    const QString &name)
{
    // A window left by the last program could pass for the new one and give a time near zero.
    await("the last window to go", [] { return windowColour() == Qt::black; });
    const Stopwatch stopwatch;
    const std::shared_ptr<QProcess> process = rig.start(program);
    await("a window", [=] { return isFirstWindow(windowColour()); });
    readings.add(name, stopwatch.milliseconds());
    return process;
}

void runBothPrograms(Rig &rig, const QImage &myDecks, Readings &readings)
{
    std::shared_ptr<QProcess> process =
        timeStart(rig, VOCAMO_PROGRAM, isLaunchImage, readings, "start_ms");
    await("My Decks", [&] { return isShown(myDecks); });
    readings.add("memory_mb", residentMegabytes(process->processId()));

    // The old program must go first: with the assignment alone it would live until timeStart()
    // returned, which itself waits for the old window to vanish.
    process.reset();
    process = timeStart(rig, BARE_WINDOW_PROGRAM, isBareWindow, readings, "bare_start_ms");

    // What drawing the first shapes loads is not the app's own: the shader compiler alone is more
    // than a third of what the app holds on the bench's display, which draws in software.
    process.reset();
    await("the last window to go", [] { return windowColour() == Qt::black; });
    process = rig.start(BARE_WINDOW_PROGRAM, {"--shown"});
    await("the floor's shapes", [] { return windowColour() == QColor(0x1F7A4D); });
    readings.add("floor_memory_mb", residentMegabytes(process->processId()));
}

} // namespace

Figures measureProgram(Rig &rig, Readings &readings)
{
    constexpr int rounds = 15;
    // Leaves a home folder with a loaded deck and a picture of the screen to wait for, so the home
    // must not be emptied between the starts below.
    rig.runTrial("move_in");
    const QImage myDecks(rig.home() + "/my_decks.png");

    // The first round fills the caches that the rig keeps between starts, so its readings are
    // dropped.
    Readings warmUp;
    runBothPrograms(rig, myDecks, warmUp);
    for (int round = 0; round < rounds; ++round)
        runBothPrograms(rig, myDecks, readings);
    return {{"start", readings.ratio("start_ms", "bare_start_ms")},
            {"memory", readings.ratio("memory_mb", "floor_memory_mb")}};
}

Figures measureScreens(Rig &rig, Readings &readings)
{
    constexpr int rounds = 3;
    rig.offerDeck("large");
    for (int round = 0; round < rounds; ++round) {
        readings.addReport(rig.runTrial("sample_screens"), "sample_");
        readings.addReport(rig.runTrial("large_screens"), "large_");
    }

    double worst = 0;
    for (const QString screen :
         {"levels", "stages", "words", "hub", "quiz", "favorites", "history"}) {
        // The screens are not averaged: if six give 1.1 and one gives 4, the figure is 4.
        worst =
            std::max(worst, readings.ratio("large_" + screen + "_ms", "sample_" + screen + "_ms"));
    }
    return {{"screens", worst}};
}

Figures measureSound(Rig &rig, Readings &readings)
{
    readings.addReport(rig.runTrial("sound"));
    return {{"sound", readings.ratio("sound_ms", "bare_sink_ms")}};
}

Figures measureEncoding(Rig &rig, Readings &readings)
{
    readings.addReport(rig.runTrial("encode"));
    return {{"encode", readings.ratio("encode_ms", "shineenc_ms")},
            {"stall", readings.median("encode_turn_ms") / frameMilliseconds}};
}

Figures measureLoad(Rig &rig, Readings &readings)
{
    constexpr int rounds = 5;
    const QString address = rig.offerDeck("heavy");
    for (int round = 0; round < rounds; ++round) {
        readings.addReport(rig.runTrial("load"));

        // Clears what the trial has left, so that unzip finds no older files in its way.
        rig.emptyHome();
        const Stopwatch stopwatch;
        // --noproxy keeps the request from going through a proxy, and --fail turns an HTTP error
        // into an exit code that makes run() throw.
        rig.run("curl", {"--fail", "--silent", "--noproxy", "*", "--output", "deck.zip", address});
        rig.run("unzip", {"-q", "deck.zip"});
        readings.add("curl_unzip_ms", stopwatch.milliseconds());
    }
    return {{"load", readings.ratio("load_ms", "curl_unzip_ms")},
            {"load_memory", readings.ratio("load_peak_mb", "before_load_mb")},
            {"stall", readings.median("load_turn_ms") / frameMilliseconds}};
}

Figures measureEndurance(Rig &rig, Readings &readings)
{
    constexpr int rounds = 3;
    for (int round = 0; round < rounds; ++round)
        readings.addReport(rig.runTrial("endurance"));
    // A ratio of 1 means no growth between the two points at which the trial reports.
    return {{"endurance", readings.ratio("late_memory_mb", "early_memory_mb")},
            {"open_files", readings.ratio("late_files", "early_files")}};
}
