/*
 * Plays through a test deck for a thousand pages in one process and reports memory and open files
 * at two points, so that growth shows. enduranceTrial() opens the deck and hands over to Trainee,
 * which looks at which page is up and acts on it until the page changes. Pages are counted by a
 * signal of the navigator, not by the steps. Both readings are taken at the hub, after the sounds
 * have been stopped and a short rest.
 */
#include "Learner.h"
#include "Meters.h"
#include "PrivateSoundServer.h"
#include "QuizPlayer.h"
#include "SQLiteManager.h"
#include "Trials.h"

#include <stdexcept>

namespace {

QMap<QString, QString> definitions()
{
    SQLiteManager database(AppDriver::shareData());
    QMap<QString, QString> known;
    for (const SqlRow &row : database.query("SELECT word, def FROM deckDb.word_data").rows)
        known[row.text("word")] = row.text("def");
    return known;
}

/// Goes round the first stages of the current deck: learns, answers, errs, skips and waters.
class Trainee
{
public:
    // Reads the deck's words at once, so the deck must have been opened before.
    explicit Trainee(Learner &learner)
        : m_learner(learner)
        , m_app(learner.app)
        , m_player(learner.app, definitions())
    {
        // A change to no item at all is not a page and adds 0.
        QObject::connect(&m_app.navigator(), &Navigator::currentItemChanged, &m_context,
                         [this] { m_pages += m_app.navigator().currentItem() ? 1 : 0; });
    }

    /// Goes on until so many pages have been shown in all, and then to the hub.
    void trainUntil(int pages)
    {
        constexpr int mostStepsOnAPage = 50;
        // Ends only at the hub, so the count can go past the number asked for. The second call
        // counts on from the first.
        while (m_pages < pages || !m_app.find("VocamoRootTestPage")) {
            const int page = m_pages;
            for (int steps = 0; m_pages == page; ++steps) {
                if (steps == mostStepsOnAPage)
                    throw std::runtime_error("Stuck at: "
                                             + m_app.texts().join(" | ").toStdString());
                step();
            }
        }
        m_learner.world.platform.speaker.stopAll();
        m_learner.rest(500ms);
    }

private:
    void step()
    {
        EXPECT_TRUE(m_app.frames().awaitFrame(5s));
        // The pauses are skipped, so the sounds that would have ended in them are ended here.
        m_learner.world.platform.speaker.stopAll();

        if (m_app.find("VocamoRootTestPage"))
            chooseStage();
        else if (m_app.find("VocamoLearnPage"))
            m_app.tap(m_app.find("btnContinue") ? "btnContinue" : "btnNext");
        else if (m_app.find("VocamoTestPage"))
            answer();
        else
            leaveResult();
    }

    void chooseStage()
    {
        constexpr int stages = 3;
        m_app.wait(8h);
        // With m_rounds at 0, 1, 2 and 3 the stages are 1, 2, 3 and 1 again.
        m_app.tap(QString("Stage %1").arg(m_rounds++ % stages + 1), m_app.item("level1"));
    }

    void answer()
    {
        const int turn = m_answers++ % 3;
        // A question without listAns is answered right even when a wrong answer has its turn.
        if (turn == 0 && m_app.find("listAns"))
            m_player.tapWrong();
        else if (turn == 1)
            m_app.tap("btnSkip");
        else
            m_player.tapRight();
        m_player.awaitNextStep();
    }

    void leaveResult()
    {
        QQuickItem *button = m_app.item(m_app.find("btnOK") ? "btnOK" : "btnStop");
        // A tap on a button that is still disabled would have no effect, so its turn is awaited.
        EXPECT_TRUE(eventually([&] {
            m_app.wait(100ms);
            return button->isEnabled();
        }));
        m_app.tap(button);
    }

    Learner &m_learner;
    const AppDriver &m_app;
    const QuizPlayer m_player;
    int m_pages = 0;
    int m_rounds = 0;
    int m_answers = 0;
    // The last member, so it goes first and cuts the connection before the counters go.
    QObject m_context;
};

} // namespace

void enduranceTrial()
{
    PrivateSoundServer::instance().stopListening();
    Learner learner(TestPlatform::Audio::Real);
    learner.app.loadDeck("Picture Words");
    learner.app.tap("Picture Words");
    learner.app.tap("imgTest");

    Trainee trainee(learner);
    // The pages are totals: after the first 50, about 950 more follow.
    for (const auto &[name, pages] : {std::pair{"early", 50}, {"late", 1000}}) {
        trainee.trainUntil(pages);
        report(name + QString("_memory_mb"), residentMegabytes());
        report(name + QString("_files"), openFileCount());
    }
}
