#pragma once

#include "Journey.h"
#include "QuizPlayer.h"

/// A journey with the steps by which a learner gets on, each of them by taps alone.
class FaultJourney : public Journey
{
protected:
    using Journey::Journey;

    static inline const QString sampleDeck = "Picture Words";
    static inline const QString writeError = "Error : Cannot write local content.";
    static inline const QString networkError = "Error : Please check network connection.";
    static inline const QString downloadError =
        "Download Error : Please check network connection and try again.";

    /// From the home view to the sign-in form.
    void signOut();
    /// From "My Decks" and back to it.
    void deleteDeck(const QString &title);
    /// Sees the error of a failed load, and goes back to "My Decks".
    void giveUpLoad(const QString &error);
    void backToMyDecks();

    /// From "My Decks" to the sample deck's first word list.
    void openFirstStage();
    /// Sits out the lock with which a list of entries opens.
    void unlockList();
    /// Records an entry, until its take is stored or has failed.
    void speakTake(const QString &button = "btnRecord");
    /// Lets the take be played back, until its pop-up has closed.
    void hearPlayback();

    /// From "My Decks" to the test hub.
    void openHub(const QString &title = sampleDeck);
    void tapFirstStage();
    /// Learns and answers right up to the result page. `onStep` runs on each card and question.
    void playRound(const std::function<void()> &onStep = {});
    /// Leaves the result page for the hub as soon as it allows that.
    void leaveResult();

    static QStringList rows(const QString &sql);
    /// Whether the sample deck's files are on the device as they are in its package.
    testing::AssertionResult hasWholeDeck() const;
    /// Whether the session and the core database pass SQLite's own check.
    testing::AssertionResult hasSoundDatabases() const;

    QuizPlayer player{app,
                      {{"apple", "แอปเปิล"},
                       {"banana", "กล้วย"},
                       {"coconut", "มะพร้าว"},
                       {"mango", "มะม่วง"},
                       {"watermelon", "แตงโม"}}};
};
