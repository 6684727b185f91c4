/*
 * Remembers the stage tapped last and sends it up as a bubbling event; until a cell has been
 * tapped, a tap beside the cells only clicks.
 */
#include "ListTestLevelRendererController.h"

#include "Bubbling.h"

void ListTestLevelRendererController::tap(int index)
{
    m_sound.playClick();
    m_selected = m_stages.value(index, m_selected);
    if (!m_selected.isValid())
        return;

    VocamoStageEvent event(VocamoStageEvent::RESULT, true);
    event.selectedData = m_selected;
    Bubbling::dispatch(this, event);
}
