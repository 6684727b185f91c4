/*
 * Turns a click in a dialog's panel into an event of the matching type and hands it to
 * Bubbling::dispatch together with the panel.
 */
#include "DialogEvents.h"

#include "Bubbling.h"

void DialogEvents::dispatchCloseClick(QQuickItem *panel)
{
    Bubbling::dispatch(panel, InformationDialogEvent(InformationDialogEvent::CLOSE_CLICK));
}

void DialogEvents::dispatchConfirmClick(QQuickItem *panel)
{
    Bubbling::dispatch(panel, ConfirmDialogEvent(ConfirmDialogEvent::CONFIRM_CLICK));
}

void DialogEvents::dispatchCancelClick(QQuickItem *panel)
{
    Bubbling::dispatch(panel, ConfirmDialogEvent(ConfirmDialogEvent::CANCEL_CLICK));
}
