#include "HelpController.h"

void HelpController::open(const QString &page)
{
    static const QHash<QString, ScreenId::Id> screens = {
        {"Aboutus", ScreenId::AboutUS},         {"HelpIcon", ScreenId::HelpIcon},
        {"HelpLevelUp", ScreenId::HelpLevelUp}, {"HelpHowto", ScreenId::HelpHowto},
        {"HelpSynonym", ScreenId::HelpSynonym},
    };
    if (screens.contains(page))
        navigator().pushView(screens[page]);
}
