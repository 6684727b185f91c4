#include "TrelkVocamoSplashViewController.h"

#include "DeckFiles.h"
#include "ShareData.h"

#include <QDir>

void TrelkVocamoSplashViewController::componentComplete()
{
    shareData().contentFolder = shareData().platform().folders.documents;
    QDir().mkpath(DeckFiles::root(shareData()));
    shareData().init();
}
