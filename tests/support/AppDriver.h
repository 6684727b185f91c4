#pragma once

#include "Navigator.h"
#include "TestPlatform.h"
#include "Vocamo_ios2.h"
#include "WindowDriver.h"

enum class Tab { Decks, Favorite, History, Setting };

/// The address with which another app would hand `object` over.
QString handOffUrl(const QJsonObject &object);

/// Runs the whole app in the test's process, on a test platform.
class AppDriver : public WindowDriver
{
public:
    explicit AppDriver(TestPlatform &world);

    /// Starts the app, ending a running one first, and returns while the launch image is shown.
    /// The window has the size that VOCAMO_WINDOW gives as "768x1024", if it is set.
    void launch(const QStringList &arguments = {});
    /// Like launch(), but returns once the launch image has gone.
    void start(const QStringList &arguments = {});
    /// Like start(), but on the home view and without any request: "somchai" (id 42) is stored.
    void startSignedIn();
    void quit();

    /// Fills in the sign-in form and sends it.
    void submitLogin(const QString &username, const QString &password) const;
    /// Goes from "My Decks" through the catalogue to the deck's "Load Deck" screen, and taps Load.
    void beginLoad(const QString &title) const;
    /// Sees a load through to "My Decks". The app's clock moves on by the loader's second.
    void finishLoad() const;
    /// Loads a deck of the catalogue, from "My Decks" and back to it.
    void loadDeck(const QString &title) const;

    void openTab(Tab tab) const;
    /// The navigator of the shown tab or, away from the home view, the main one.
    Navigator &navigator() const;
    /// Goes straight to a screen, on top of that navigator's stack.
    void open(ScreenId::Id screen, const QVariant &viewData = {}) const;

    /// Moves the app's clock on.
    void wait(std::chrono::milliseconds duration) const;

    Vocamo_ios2 &application() const { return *m_application; }
    static ShareData &shareData() { return ModelLocator::instance().shareData; }

private:
    TestPlatform &m_world;
    std::unique_ptr<Vocamo_ios2> m_application;
};
