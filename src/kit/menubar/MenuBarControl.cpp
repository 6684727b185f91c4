/*
 * Tracks the marked section and the question that waits for an answer. m_action is the pending
 * action, and question() derives its text from it. Both choose() and confirm() end in
 * showSection(), which leaves any editor.
 */
#include "MenuBarControl.h"

#include "Events.h"

void MenuBarControl::choose(Section section)
{
    static const QHash<Section, QString> types = {
        {Home, VocamoEvents::MENU_HOME},       {Favorite, VocamoEvents::MENU_FAVORITE},
        {History, VocamoEvents::MENU_HISTORY}, {Setting, VocamoEvents::MENU_SETTING},
        {More, VocamoEvents::MENU_MORE},
    };
    emit menuChosen(types.value(section));
    showSection(section);
}

QString MenuBarControl::question() const
{
    switch (m_action) {
    case Action::DeleteFavorites:
        return tr("Are you sure that you want to permanently delete the selected ?");
    case Action::ClearHistory:
        return tr("Warning...");
    case Action::None:
        break;
    }
    return {};
}

void MenuBarControl::confirm()
{
    // Kept in a copy because the question is withdrawn before complete() is emitted.
    const Action action = m_action;
    setAction(Action::None);
    emit complete();
    if (action == Action::DeleteFavorites)
        choose(Favorite);
    else
        showSection(m_section);
}

void MenuBarControl::showSection(Section section)
{
    if (std::exchange(m_section, section) != section)
        emit sectionChanged();
    // Set even if the section stays the same, since an editor may be open in it.
    setState("Normal");
}

void MenuBarControl::setAction(Action action)
{
    if (std::exchange(m_action, action) != action)
        emit questionChanged();
}
