/*
 * Drives the whole app from a test through its own window, by object names. launch() creates the
 * application and attaches the inherited window driver to its window, so the other steps need a
 * launch first. Loading a deck is split into beginLoad() and finishLoad(), which leaves a test
 * room to act in between. Time passes for the app when wait() advances the test platform's clock.
 */
#include "AppDriver.h"

#include "HttpClient.h"
#include "SessionFixture.h"
#include "StoredLearner.h"

#include <QJsonDocument>

#include <array>
#include <stdexcept>

QString handOffUrl(const QJsonObject &object)
{
    return "tarvik-vocamo://"
           + encodeForm({{"vars", QJsonDocument(object).toJson(QJsonDocument::Compact)}});
}

AppDriver::AppDriver(TestPlatform &world)
    : m_world(world)
{
}

void AppDriver::launch(const QStringList &arguments)
{
    // The assignment below would construct the new application before it destroyed the old one, so
    // the old one has to go first.
    quit();
    m_application = std::make_unique<Vocamo_ios2>(m_world.platform);
    m_application->invoke(arguments);
    if (!m_application->window())
        throw std::runtime_error("The app has no window");

    const QStringList size = qEnvironmentVariable("VOCAMO_WINDOW").split(u'x');
    // An unset variable splits into one empty part, which leaves the window's own size.
    if (size.size() == 2)
        m_application->window()->resize(size.first().toInt(), size.last().toInt());
    attach(m_application->window());
}

void AppDriver::start(const QStringList &arguments)
{
    launch(arguments);
    // The launch image's time counts from the first frame.
    ASSERT_TRUE(eventually([this] { return m_world.clock.isAwaited(m_application.get()); }));
    // The wait must already be pending here, since a wait registered after the advance would count
    // from the later time.
    wait(1s);
}

void AppDriver::startSignedIn()
{
    quit();
    ShareData earlierRun(m_world.platform);
    openSession(earlierRun);
    ASSERT_TRUE(StoredLearner(earlierRun)
                    .signIn({.username = earlierRun.userUsername, .userId = earlierRun.userID}));
    start();
    item("TrelkVocamoHomeView");
    settle();
}

void AppDriver::quit()
{
    m_application.reset();
    settle();
}

void AppDriver::submitLogin(const QString &username, const QString &password) const
{
    fillIn("txtUsername", username);
    fillIn("txtPassword", password);
    tap("loginButton");
}

void AppDriver::beginLoad(const QString &title) const
{
    tap("btnAdd");
    tap(title, item("VocamoDownloadListView"));
    tap("buttonLoad");
}

void AppDriver::finishLoad() const
{
    // Either sight will do, as the deck view may already be up when the first look is taken.
    if (!eventually([this] { return find("Saving File...\n") || find("VocamoDeckView"); }))
        throw std::runtime_error("The deck was not registered");
    if (find("PopupLoader"))
        wait(1s);
    item("VocamoDeckView");
    settle();
}

void AppDriver::loadDeck(const QString &title) const
{
    beginLoad(title);
    finishLoad();
}

void AppDriver::openTab(Tab tab) const
{
    constexpr std::array buttons{"decksTab", "favoriteTab", "historyTab", "settingTab"};
    // The names stand in the order of Tab: Tab::History is 2 and picks "historyTab".
    tap(buttons.at(size_t(tab)));
}

Navigator &AppDriver::navigator() const
{
    // findChildren() leaves out the main navigator itself, which is the fallback when no nested
    // one is active.
    for (Navigator *tab : m_application->navigator()->findChildren<Navigator *>()) {
        if (tab->isActive())
            return *tab;
    }
    return *m_application->navigator();
}

void AppDriver::open(ScreenId::Id screen, const QVariant &viewData) const
{
    navigator().pushView(screen, viewData);
    settle();
}

void AppDriver::wait(std::chrono::milliseconds duration) const
{
    m_world.clock.advance(duration);
    settle();
}
