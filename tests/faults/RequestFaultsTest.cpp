/*
 * Sends each kind of request of the app into the same series of mishaps, from a dropped connection
 * to well-formed nonsense, and checks that the learner can go on and that waiting work is kept.
 * Each test gives meetEach a step that provokes the request and a step that gets on from there,
 * and the mishap's Verdict tells the second what to expect. All mishaps of a test run in one
 * session, so the second step has to lead back to where the first can start again.
 */
#include "EntryRows.h"
#include "FaultJourney.h"
#include "ReadMarks.h"

namespace {

/// What the app can make of an answer.
enum Verdict {
    Failure,
    Slow, ///< a failure once a request's time is up, but a download waits for as long as it takes
    Page, ///< plainly not from the server
    Nonsense, ///< for all that the app knows, the server's way to accept an upload
};

// One way for a request to go wrong: the name for the test's messages, what the server does, and
// what the app should make of it.
struct Mishap
{
    const char *name;
    Fault fault;
    Verdict verdict;
};

/// An object in which every member that some reply has is `value`.
Fault everyMemberAs(const QString &value)
{
    // The value goes in as raw JSON, so a text has to bring its own quotes. With "{}" the answer
    // begins {"code": 200, "user": {}, which looks like a success until a member is read.
    QString object = R"({"code": 200)";
    for (const char *key : {"user", "usergroups_id", "tokens", "decklist", "deckdata",
                            "historydata", "historyScoredata", "historySumScoredata",
                            "historyQstdata", "historyLrndata", "Rankdata", "scoredata"})
        object += QString(R"(, "%1": %2)").arg(key, value);
    return Fault::reply(200, object.toUtf8() + '}');
}

QList<Mishap> mishaps()
{
    // The page starts with a line break, so its first character does not give it away as HTML.
    const QByteArray portal = "\r\n<!DOCTYPE html>\n<html><body>Welcome to our Wi-Fi</body></html>";
    return {
        {"no connection", Fault::drop(), Failure},
        {"a stall", Fault::stall(), Failure},
        {"a stall in the body", Fault::stallAfter(5), Failure},
        {"a cut body", Fault::cutAfter(5), Failure},
        {"a dripping body", Fault::drip(), Slow},
        {"a 500", Fault::reply(500, "Internal Server Error"), Failure},
        {"HTML", Fault::reply(200, portal), Page},
        {"an empty body", Fault::reply(200), Nonsense},
        {"stray tags", Fault::reply(200, "<br /><b>Notice</b>: no index<br />1"), Nonsense},
        {"a JSON array", Fault::reply(200, "[1, null]"), Nonsense},
        {"texts for members", everyMemberAs(R"("x")"), Nonsense},
        {"empty objects for members", everyMemberAs("{}"), Nonsense},
        {"lists of odds for members", everyMemberAs("[{}, 7, null, []]"), Nonsense},
    };
}

const QString signInError = "Error : Unknow error, Please check your internet connection.";

class RequestFaultsTest : public FaultJourney
{
protected:
    /// For each mishap: lets `provoke` send `request` into it, and then runs `getOn`.
    void meetEach(const QString &request, const std::function<void()> &provoke,
                  const std::function<void(Verdict)> &getOn)
    {
        for (const Mishap &mishap : mishaps()) {
            SCOPED_TRACE(mishap.name);
            // The server's record still has the requests of earlier mishaps, so only a growing
            // count proves that this one was sent.
            const qsizetype earlier = server.requests(request).size();
            // The fault stays in force until it is cleared, so a repeated request meets it too.
            server.failAlways(request, mishap.fault);
            provoke();
            ASSERT_TRUE(eventually([&] { return server.requests(request).size() > earlier; }));

            awaitRoundTrip();
            // A stalled request ends only when its time is up, so that time has to pass before the
            // app can report anything.
            if (mishap.fault.kind == Fault::Stall || mishap.fault.kind == Fault::StallBody)
                app.wait(30s);
            if (mishap.fault.kind == Fault::Drip)
                sitOutDrip();
            // An exception from a missing item becomes a failure under this mishap's name and ends
            // the series.
            ASSERT_NO_THROW(getOn(mishap.verdict));
            // The next provocation may need this request for its way there, so it must start
            // without faults.
            server.clearFaults();
        }
    }

    /// The same for a hand-off. Once its failure is dismissed, the next hand-off works.
    void meetEachInHandOff(const QString &request, const std::function<QString()> &address)
    {
        app.start();
        // The address is asked for anew at each hand-off, so the second one does not repeat the
        // first one's.
        const auto handOver = [&] { app.application().invoke({address()}); };
        // The verdict does not matter here, since no mishap may let a hand-off through.
        meetEach(request, handOver, [&](Verdict) {
            app.tap("textCancelDisplay");
            server.clearFaults();
            handOver();
            app.item("VocamoDeckView");
            // The next hand-off has to start without a signed-in learner.
            signOut();
        });
    }

    static void addWaitingMark()
    {
        // Stands for work done offline: as long as it is waiting, the server has not accepted it.
        ReadMarks(AppDriver::shareData().sessionDBConn())
            .save({.wid = "230", .word = "umbrella", .time = "2025-06-10", .deckId = "2"});
    }

    static qsizetype waitingMarks()
    {
        return ReadMarks(AppDriver::shareData().sessionDBConn()).waiting().size();
    }

    /// Leads to the sign-in form with the learner's work still in the session. A hand-off that
    /// fails leads back to the learner, so here the session loses its login record alone.
    void reopenSignIn()
    {
        // Signing out would take the waiting marks along; deleting this one row keeps them.
        rows("DELETE FROM user_data WHERE field = 'UserID'");
        app.application().navigator()->replaceView(ScreenId::TrelkVocamoSplashView);
        app.item("LoginView");
    }

    void signInAgain()
    {
        reopenSignIn();
        submitLogin(Accounts::demo.username, Accounts::demo.password);
    }

    /// Visits the tabs that show what the server has sent.
    void lookAround()
    {
        app.item("VocamoDeckView");
        openTab(Tab::History);
        app.item("PageHistory");
        openTab(Tab::Decks);
        app.item("VocamoDeckView");
    }

private:
    /// Lets half a minute pass in steps, each after a byte, so that the line is never silent.
    void sitOutDrip()
    {
        // Three steps of ten seconds make up the half minute.
        for (int step = 0; step < 3; ++step) {
            const qint64 dripped = server.dripped();
            // Goes on after at least two more bytes, for example at 6 when 4 had been sent, or at
            // once if the drip has ended.
            ASSERT_TRUE(
                eventually([&] { return server.dripped() > dripped + 1 || !server.isDripping(); }));
            app.wait(10s);
        }
    }

    /// By the time another request is answered, the app has had what was sent to it before.
    void awaitRoundTrip()
    {
        QObject context;
        bool isAnswered = false;
        // The request is only a marker in the traffic, so its answer is not looked at.
        world.platform.http.post({world.platform.settings.apiBase}, {}, &context,
                                 [&](const HttpResponse &) { isAnswered = true; });
        ASSERT_TRUE(eventually([&] { return isAnswered; }));
    }
};

} // namespace

TEST_F(RequestFaultsTest, SignInByPassword)
{
    signIn();
    // The mark shows whether a failed sign-in, or the good one after it, costs the learner stored
    // work.
    addWaitingMark();
    meetEach(
        "signin", [&] { signInAgain(); },
        [&](Verdict) {
            app.item(signInError);
            app.tap("textDisplay");
            // The test's own sign-in has to succeed before meetEach clears the fault.
            server.clearFaults();
            signIn();
            EXPECT_EQ(waitingMarks(), 1);
        });
}

TEST_F(RequestFaultsTest, SignInByToken)
{
    meetEachInHandOff("signin_by_token", [&] { return orvaneHandOff(Accounts::demo); });
}

TEST_F(RequestFaultsTest, SignInByPartner)
{
    meetEachInHandOff("validate_ostel_user", [] {
        return handOffUrl({{"type", "OSTEL"},
                           {"token", Accounts::partnerToken},
                           {"userName", "nok"},
                           {"firstNameEN", "Nok"},
                           {"lastNameEN", "Noi"},
                           {"organizationCode", "7"}});
    });
}

TEST_F(RequestFaultsTest, TokenRefresh)
{
    // A negative lifetime makes each access token expired from the start, so the app has to
    // refresh it when signing in again.
    server.accounts().setTokenLifetimes({.access = -1s});
    signIn();
    addWaitingMark();
    meetEach(
        "refresh_token", [&] { signInAgain(); },
        [&](Verdict) {
            // A refresh whose reply was lost has used up its token, which costs a second try.
            for (int retry = 0; retry < 2 && app.seesNo("busyMark") && app.find("textDisplay");
                 ++retry) {
                app.tap("textDisplay");
                server.clearFaults();
                submitLogin(Accounts::demo.username, Accounts::demo.password);
            }
            app.item("VocamoDeckView");
            EXPECT_EQ(waitingMarks(), 1);
        });
}

TEST_F(RequestFaultsTest, AccountPicture)
{
    signIn();
    meetEach(
        "learner.png",
        [&] {
            signInAgain();
            // The deck view has to come up whatever happens to the picture, which must not hold up
            // the sign-in.
            app.item("VocamoDeckView");
        },
        [&](Verdict) { lookAround(); });
}

TEST_F(RequestFaultsTest, FirstSync)
{
    signIn();
    addWaitingMark();
    meetEach(
        "getHistoryAll", [&] { signInAgain(); },
        [&](Verdict) {
            lookAround();
            EXPECT_EQ(waitingMarks(), 1);
        });
}

TEST_F(RequestFaultsTest, Catalogue)
{
    signIn();
    meetEach(
        "deck_list", [&] { app.tap("btnAdd"); },
        [&](Verdict verdict) {
            EXPECT_TRUE(app.seesNo("busyIndicator"));
            // A failed request brings a message to dismiss. An answer that did arrive, however
            // odd, leaves the catalogue open, and the way out is its back button.
            app.tap(verdict == Failure || verdict == Slow ? "textDisplay" : "btnBack");
            app.item("VocamoDeckView");
        });
    loadDeck(sampleDeck);
}

TEST_F(RequestFaultsTest, DeckDetail)
{
    signIn();
    app.tap("btnAdd");
    meetEach(
        "deck_detail", [&] { app.tap(sampleDeck); },
        [&](Verdict verdict) {
            // What the screen offers decides here rather than the verdict, as only some of the odd
            // answers still make a detail with a load button.
            if (app.find("buttonLoad")) { // a detail that names no files
                app.tap("buttonLoad");
                app.item(downloadError);
                app.tap("btnOK");
            } else if (verdict == Failure || verdict == Slow) {
                app.item(networkError);
                app.tap("btnOK");
            }
            app.tap("btnBack");
            app.item("VocamoDownloadListView");
        });
    app.tap("btnBack");
    loadDeck(sampleDeck);
}

TEST_F(RequestFaultsTest, Package)
{
    signIn();
    meetEach(
        "picture_words.zip", [&] { beginLoad(sampleDeck); },
        [&](Verdict verdict) {
            // A download has no time limit while bytes keep coming, so after half a minute it
            // still runs and the learner has to cancel it.
            if (verdict == Slow) {
                EXPECT_TRUE(app.sees("Downloading...\n"));
                app.tap("buttonCancel");
                app.item("VocamoDeckView");
            } else {
                giveUpLoad(downloadError);
            }
            EXPECT_TRUE(app.sees("lblNoRecords"));
        });
    loadDeck(sampleDeck);
    // One good load after all the broken ones shows that no remains of them got into the deck.
    EXPECT_TRUE(hasWholeDeck());
}

TEST_F(RequestFaultsTest, TrainingRestore)
{
    signIn();
    // A learnt word that is not yet uploaded, marked by lst_syn '0', must outlive whatever the
    // restore brings.
    rows("INSERT INTO user_learn_list (lst_wid, lst_word, lst_deck, lst_level, lst_stage, lst_syn) "
         "VALUES (201, 'apple', '2', 1, 1, '0')");
    meetEach(
        "getQstAndLrn",
        [&] {
            beginLoad(sampleDeck);
            app.item("Saving File...\n");
            app.wait(1s);
        },
        [&](Verdict) {
            app.item("VocamoDeckView");
            EXPECT_THAT(rows("SELECT lst_word FROM user_learn_list WHERE lst_syn = '0'"),
                        testing::ElementsAre("apple"));
            // The training data is asked for again only if the deck is loaded again.
            deleteDeck(sampleDeck);
        });
}

TEST_F(RequestFaultsTest, ReportOfATake)
{
    signIn();
    loadDeck(sampleDeck);
    openFirstStage();
    tapRow(app, "Apple");
    meetEach(
        "saveHistory", [&] { speakTake(); },
        [&](Verdict verdict) {
            hearPlayback();
            // The same word is recorded for each mishap, and the count stays at 1 instead of
            // growing. It drops to 0 once an odd answer passes for acceptance.
            EXPECT_EQ(waitingMarks(), verdict == Nonsense ? 0 : 1);
        });
    backToMyDecks();
}

TEST_F(RequestFaultsTest, UploadOfWaitingMarks)
{
    signIn();
    meetEach(
        "unsynHistory",
        [&] {
            addWaitingMark();
            openTab(Tab::Setting);
            app.tap("btnUpdate");
        },
        [&](Verdict verdict) {
            app.item(verdict == Nonsense ? "Synchronize complete" : networkError);
            // A mark may leave the queue only when the app takes the upload as accepted; otherwise
            // it waits for the next try.
            EXPECT_EQ(waitingMarks(), verdict == Nonsense ? 0 : 1);
            app.tap("textDisplay");
            openTab(Tab::Decks);
            app.item("VocamoDeckView");
        });
}

TEST_F(RequestFaultsTest, UploadOfAResult)
{
    signIn();
    loadDeck(sampleDeck);
    openHub();
    meetEach(
        "saveResult_new",
        [&] {
            // Leaves one word to learn, so that the round is short.
            rows("DELETE FROM user_learn_list");
            // With 204 as the last word learnt, only 205 is left for the round.
            rows("INSERT INTO user_learn_list (lst_wid, lst_deck, lst_level, lst_stage) "
                 "VALUES (204, '2', 1, 1)");
            // The rows were changed behind the open hub, so it is left and opened again.
            backToMyDecks();
            openHub();
            tapFirstStage();
            playRound();
        },
        [&](Verdict verdict) {
            leaveResult();
            // UNION merges equal values, so a single one means that all four tables agree. The
            // cast is needed because SQLite would keep the number 1 and the text '1' apart. Word
            // 205 alone is checked in the learn list, as 204 was put there by hand.
            EXPECT_THAT(rows(R"(SELECT us_syn FROM user_score
                                UNION SELECT CAST(uss_syn AS TEXT) FROM user_score_sum
                                UNION SELECT qst_syn FROM user_question_list
                                UNION SELECT lst_syn FROM user_learn_list WHERE lst_wid = 205)"),
                        testing::ElementsAre(verdict == Nonsense ? "1" : "0"));
        });
}

TEST_F(RequestFaultsTest, Rankings)
{
    signIn();
    loadDeck(sampleDeck);
    openHub();
    meetEach(
        "getRank_new", [&] { app.tap("btnRank"); },
        [&](Verdict) {
            // Whatever came back, the ranking shows its empty state, and its other list and its
            // closing button still respond.
            EXPECT_TRUE(app.sees("lblNodata"));
            app.tap("btnRankAll");
            app.tap("btnOK");
            EXPECT_TRUE(app.seesNo("PopupRanking"));
        });
}
