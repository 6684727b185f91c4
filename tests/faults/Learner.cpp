// A learner in a process of its own, who plays the scenes of KillTest.cpp in the real window and
// says on the standard output what the screen has shown:
//
//     shown <fact>               something is saved
//     played <scene> <changes>   a scene has ended, after so many changes to the app's files
//
// VOCAMO_CONFIG names the server and LEARNER_HOME the device's folders. The process ends with the
// scene LEARNER_SCENE, and is killed in it just before change number LEARNER_KILL_AT, counted from
// 0, or at its end if there are fewer. A kill can leave only what lies between two changes, and
// unlike a time their number is the same on every machine.

#include "DiskWatch.h"
#include "EntryRows.h"
#include "FaultJourney.h"

#include <csignal>
#include <iostream>

namespace {

class Learner : public FaultJourney
{
protected:
    Learner()
        : FaultJourney(Settings::load(qEnvironmentVariable("VOCAMO_CONFIG")).value())
    {
        world.platform.folders = {m_home + "/storage", m_home + "/documents"};
    }

    static void shown(const QString &fact) { std::cout << "shown " << fact << std::endl; }

    void play(const QString &scene, const std::function<void()> &steps)
    {
        if (m_hasEnded)
            return;
        m_hasEnded = scene == qEnvironmentVariable("LEARNER_SCENE");
        const bool isKilled = m_hasEnded && qEnvironmentVariableIsSet("LEARNER_KILL_AT");

        int changes = 0;
        const DiskWatch watch(m_home, [&](const DiskChange &) {
            if (isKilled && changes == qEnvironmentVariableIntValue("LEARNER_KILL_AT"))
                kill();
            ++changes;
            return true;
        });
        steps();
        if (isKilled)
            kill();
        std::cout << "played " << scene << ' ' << changes << std::endl;
    }

private:
    /// A failure up to here has to be told, since no exit code will tell it.
    static void kill() { std::raise(HasFailure() ? SIGABRT : SIGKILL); }

    const QString m_home = qEnvironmentVariable("LEARNER_HOME");
    bool m_hasEnded = false;
};

} // namespace

TEST_F(Learner, PlaysTheScenes)
{
    play("FirstStart", [this] {
        app.start();
        app.item("LoginView");
    });
    play("SignIn", [this] {
        signIn();
        shown("signed in");
    });
    play("DeckLoad", [this] {
        loadDeck(sampleDeck);
        app.item(sampleDeck);
        shown("deck");
    });
    play("Recording", [this] {
        openFirstStage();
        for (const QString &word : QStringList{"Apple", "Banana", "Apple"}) {
            tapRow(app, word);
            speakTake();
            shown("take " + word.toLower());
            hearPlayback();
            shown("mark " + word.toLower());
        }
        backToMyDecks();
    });
    play("Quiz", [this] {
        openHub();
        tapFirstStage();
        playRound([this] {
            if (app.find("VocamoLearnPage"))
                shown("card " + app.property("lblWord", "text").toString());
            else
                shown("points " + app.property("lbltotalScore", "text").toString());
        });
        shown("result");
        leaveResult();
        backToMyDecks();
    });
    play("SignOut", [this] {
        shown("signing out");
        signOut();
        shown("signed out");
    });
}
