#include "SelectDateFmtController.h"

#include "Bubbling.h"
#include "ShareData.h"
#include "UserSettings.h"

void SelectDateFmtController::choose(int percent)
{
    UserSettings(shareData()).change(&ShareData::uplv_setting, percent);
    close();
}

void SelectDateFmtController::close()
{
    shareData().deactive_back_key = false;
    emit closing();

    Popup_Event event(Popup_Event::pops);
    event.ope_done = true;
    Bubbling::dispatch(parent(), event);
}
