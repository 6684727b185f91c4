#pragma once

#include "Controller.h"
#include "DeckEntries.h"
#include "SQLiteManager.h"
#include "SoundManager.h"
#include "StageItem.h"
#include "StageTraining.h"

/// The base of the learn, quiz and result pages, which are opened with a StageItem and work on the
/// stage that is current in ShareData.
class StagePageController : public Controller
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Leaves the stage for a new hub.
    Q_INVOKABLE virtual void stop();

protected:
    void componentComplete() override;

    /// Opens another training page with this page's item, but for the two modes.
    void moveOn(ScreenId::Id screen, const QString &mode, const QString &summaryMode = {});
    void showResult();

    /// Empty unless this is a picture deck and it holds the word's picture.
    static QUrl pictureOf(const StageWord &word);

    StageItem m_item;
    SoundManager m_sound{shareData()};
    SQLiteManager m_database{shareData()};
    StageTraining m_training{m_database, StageKey::current(shareData())};
    const StageWords m_words =
        DeckEntries(m_database, shareData()).wordsOf(StageKey::current(shareData()));
};
