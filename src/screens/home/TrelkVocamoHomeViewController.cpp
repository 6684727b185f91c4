#include "TrelkVocamoHomeViewController.h"

#include "Bubbling.h"
#include "ServiceLogin.h"
#include "ShareData.h"

using Home = TrelkVocamoHomeViewController;

void Home::showTab(int tab)
{
    if (tab == m_shownTab)
        return;

    // The old tab's view goes in the next turn of the event loop, and must see its own deck until
    // then.
    change(m_shownTab, noTab, &Home::shownTabChanged);
    QMetaObject::invokeMethod(
        this, [this, tab] { enterTab(tab); }, Qt::QueuedConnection);
}

void Home::componentComplete()
{
    Bubbling::listen<VocamoEvents>(m_settingView, VocamoEvents::LOGOUT, this,
                                   [this](const VocamoEvents &) { closeApp(); });
    connect(&shareData(), &ShareData::deleted, this, &Home::deletedDataApp);
}

void Home::enterTab(int tab)
{
    m_positions.insert(std::exchange(m_positionOwner, tab), DeckPosition(shareData()));
    if (const auto position = m_positions.constFind(tab); position != m_positions.cend())
        position->restore(shareData());
    change(m_shownTab, tab, &Home::shownTabChanged);
}

void Home::closeApp()
{
    // A hand-off for this same learner was never taken, and would sign them straight back in.
    shareData().externalObject = std::nullopt;

    ServiceLogin(shareData().platform()).logout();
    shareData().logout();
}

void Home::deletedDataApp()
{
    shareData().isLogout = true;
    navigator().replaceView(ScreenId::TrelkVocamoSplashView);
}
