// Kills the learner of Learner.cpp at a random moment, and starts the app on what is left.
// VOCAMO_KILLS gives the number of kills, which go round the scenes; the default is one in each.
// VOCAMO_KILL_SEED repeats the moments of an earlier run.

#include "DeckFiles.h"
#include "EntryRows.h"
#include "FaultJourney.h"
#include "ServiceLogin.h"

#include <QProcess>
#include <QRandomGenerator>

#include <array>
#include <csignal>
#include <iostream>

namespace {

constexpr std::array scenes{"FirstStart", "SignIn", "DeckLoad", "Recording", "Quiz", "SignOut"};

QString sceneOf(int kill)
{
    return scenes.at(size_t(kill) % scenes.size());
}

int numberOfKills()
{
    return std::max(qEnvironmentVariableIntValue("VOCAMO_KILLS"), int(scenes.size()));
}

quint32 seed()
{
    static const quint32 seed = qEnvironmentVariableIsSet("VOCAMO_KILL_SEED")
                                    ? qEnvironmentVariable("VOCAMO_KILL_SEED").toUInt()
                                    : QRandomGenerator::global()->generate();
    return seed;
}

/// What follows `prefix` in each of the lines that begin with it.
QStringList after(const QString &prefix, QStringList lines)
{
    lines.removeIf([&](const QString &line) { return !line.startsWith(prefix); });
    for (QString &line : lines)
        line.remove(0, prefix.size());
    return lines;
}

QStringList distinct(QStringList texts)
{
    texts.removeDuplicates();
    return texts;
}

/// Runs the learner on a device in `home`, and gives the lines that it has printed.
QStringList runLearner(const TestServer &server, const QString &home, const QString &scene,
                       std::optional<int> killAt = {})
{
    const QTemporaryDir leftovers; // a killed process does not clear up
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys().filter("GTEST_"))
        environment.remove(name);
    environment.insert("TMPDIR", leftovers.path());
    environment.insert("VOCAMO_CONFIG", server.settingsFile());
    environment.insert("LEARNER_HOME", home);
    environment.insert("LEARNER_SCENE", scene);
    if (killAt)
        environment.insert("LEARNER_KILL_AT", QString::number(*killAt));

    QProcess learner;
    learner.setProcessEnvironment(environment);
    learner.start(LEARNER_PROGRAM, {});
    EXPECT_TRUE(eventually([&] { return learner.state() == QProcess::NotRunning; }, 240s));

    const QString output = learner.readAllStandardOutput();
    if (learner.exitCode() != (killAt ? SIGKILL : EXIT_SUCCESS)) {
        const QString message = "The learner failed:\n" + output + learner.readAllStandardError();
        throw std::runtime_error(message.toStdString());
    }
    return output.split(u'\n');
}

/// How many changes a scene makes to the app's files, as a rehearsal on another device finds.
int changesIn(const QString &scene, const Clock &clock)
{
    static QHash<QString, int> known;
    if (!known.contains(scene)) {
        TestServer server;
        server.setClock(clock);
        const QTemporaryDir home;
        const QStringList lines = runLearner(server, home.path(), scene);
        known[scene] = after("played " + scene + u' ', lines).value(0).toInt();
    }
    return known[scene];
}

class KillTest : public FaultJourney, public testing::WithParamInterface<int>
{
protected:
    /// Gives the facts that the screen had shown by then.
    QStringList killLearner()
    {
        const QString scene = sceneOf(GetParam());
        const int changes = changesIn(scene, world.clock);
        EXPECT_GT(changes, 0) << "The watch sees no change";

        const std::array<quint32, 2> seeds{seed(), quint32(GetParam())};
        const int moment = QRandomGenerator(seeds.data(), seeds.size()).bounded(changes + 1);
        std::cout << "VOCAMO_KILL_SEED=" << seed() << ": killed after " << moment << " of the "
                  << changes << " changes of " << scene << std::endl;
        return after("shown ", runLearner(server, world.home.path(), scene, moment));
    }

    void expectSaved(const QStringList &shown)
    {
        if (shown.contains("deck")) {
            EXPECT_TRUE(app.sees(sampleDeck));
        }
        EXPECT_THAT(rows("SELECT uls_word FROM user_read_flag"),
                    testing::IsSupersetOf(distinct(after("mark ", shown))));
        EXPECT_THAT(rows("SELECT lst_word FROM user_learn_list"),
                    testing::IsSupersetOf(after("card ", shown)));
        EXPECT_EQ(rows("SELECT DISTINCT us_word FROM user_score ORDER BY 1"),
                  rows("SELECT qst_word FROM user_question_list ORDER BY 1"));

        const int points = rows("SELECT sum(us_score) FROM user_score").value(0).toInt();
        for (const QString &shownPoints : after("points ", shown))
            EXPECT_GE(points, shownPoints.toInt());
        if (shown.contains("result")) {
            EXPECT_THAT(rows("SELECT uss_score FROM user_score_sum"),
                        testing::ElementsAre(QString::number(points)));
        }
    }
};

} // namespace

TEST_P(KillTest, LeavesAWorkingAppWithAllThatWasShownAsSaved)
{
    const QStringList shown = killLearner();

    app.start();
    ASSERT_TRUE(eventually([&] { return app.find("LoginView") || app.find("VocamoDeckView"); }));
    const bool isSignedIn = app.find("VocamoDeckView");
    EXPECT_TRUE(hasSoundDatabases());

    if (shown.contains("signed out")) {
        EXPECT_FALSE(isSignedIn);
    } else if (shown.contains("signed in") && !shown.contains("signing out")) {
        EXPECT_TRUE(isSignedIn);
        EXPECT_TRUE(ServiceLogin(world.platform).getLoggedInUser());
    }

    // A sign-out that is cut short takes all of the session or none of it.
    if (isSignedIn) {
        EXPECT_EQ(app.shareData().userID.value(), Accounts::demo.id);
        expectSaved(shown);
    } else {
        EXPECT_THAT(rows("SELECT deck_id FROM user_deck"), testing::IsEmpty());
        signIn();
    }

    if (!app.find(sampleDeck))
        loadDeck(sampleDeck);
    EXPECT_TRUE(hasWholeDeck());

    openFirstStage();
    for (const QString &word : after("take ", shown))
        EXPECT_TRUE(findTone(decodeMp3(DeckFiles(app.shareData()).takeNamed(word)))) << word;
    tapRow(app, "Apple");
    speakTake();
    hearPlayback();
}

INSTANTIATE_TEST_SUITE_P(Random, KillTest, testing::Range(0, numberOfKills()),
                         [](const testing::TestParamInfo<int> &kill) {
                             return sceneOf(kill.param).toStdString() + std::to_string(kill.param);
                         });
