/*
 * Leads from a deck to either its practice home or its test hub, each pushed as a new view.
 */
#include "VocamoModePageController.h"

#include "ShareData.h"

QString VocamoModePageController::deckName()
{
    return shareData().CurrentDeckName;
}

void VocamoModePageController::openPractice()
{
    navigator().pushView(ScreenId::PageHome);
}

void VocamoModePageController::openTest()
{
    navigator().pushView(ScreenId::VocamoRootTestPage);
}
