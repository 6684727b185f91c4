/*
 * Points storage at a temporary folder, deleted with the session, before initialising the shared
 * data and choosing a word.
 */
#include "GallerySession.h"

GallerySession::GallerySession(QObject *parent)
    : QObject(parent)
{
    m_platform.folders = {.applicationStorage = m_home.path(), .documents = m_home.path()};

    ShareData &shareData = m_locator.shareData;
    shareData.init();
    shareData.CurrentDeckId = "1";
    shareData.DeckType = "word";
    shareData.currentWid = "1";
    shareData.currentWord = "Abundant";
}
