/*
 * Closes a quiz: when the component is complete, it adds the score to the deck, plays the
 * announcement and uploads the waiting rows. Once the upload has ended, endUpload() sets the page
 * ready. next() then prepares the stage item for the following quiz or round and changes the page.
 */
#include "VocamoResultPageController.h"

#include "Announcement.h"
#include "Clock.h"
#include "DeckTraining.h"
#include "FlashcardApi.h"
#include "TrainingOutbox.h"
#include "TrainingRun.h"

namespace {

constexpr std::chrono::milliseconds pauseAfterUpload(1000);

} // namespace

QString VocamoResultPageController::header() const
{
    if (m_item.mode == TrainingMode::remind)
        return tr("Water");
    return m_item.mode == TrainingMode::bloom ? tr("Total Word") : tr("Growing");
}

int VocamoResultPageController::value() const
{
    return m_item.isRevision() ? questions() : m_item.roundSize();
}

bool VocamoResultPageController::hasNext() const
{
    // next() takes one full quiz off `remind`, so only a greater number leaves words to ask.
    if (m_item.mode == TrainingMode::remind)
        return m_item.remind > StageItem::longestWaterQuiz;
    return m_item.mode == TrainingMode::bloom || wordsLeft() > 0;
}

void VocamoResultPageController::next()
{
    TrainingRun::start(shareData());
    if (m_item.isRevision()) {
        m_item.remind -= StageItem::longestWaterQuiz;
        moveOn(ScreenId::VocamoTestPage, m_item.mode, SummaryMode::grow);
    } else {
        m_item.train_word = wordsLeft();
        moveOn(ScreenId::VocamoLearnPage, TrainingMode::train, SummaryMode::grow);
    }
}

void VocamoResultPageController::componentComplete()
{
    StagePageController::componentComplete();
    // Comes before playRank(), which it would otherwise silence.
    m_sound.stopsound();
    DeckTraining(shareData().sessionDBConn(), shareData().CurrentDeckId).addQuizScore(score());
    if (const QString name = announcementFor(rightAnswers(), questions()); !name.isEmpty())
        m_sound.playRank(name);
    upload();
    emit loaded();
}

int VocamoResultPageController::wordsLeft() const
{
    // The difference of two ids: a last id of 40 and a last learned id of 30 give 10. A missing id
    // counts as 0.
    return m_words.lastId().value_or(0) - m_training.lastLearnedId().value_or(0);
}

void VocamoResultPageController::upload()
{
    // A hand-off can take this page away. What the server took must be marked all the same.
    const TrainingUpload rows = TrainingOutbox(shareData().sessionDBConn()).nextUpload();
    // The callback keeps its own copy of the rows, so it marks exactly what was sent, even if
    // others have been added since.
    FlashcardApi(shareData(), shareData().sessionWork())
        .saveResult(rows, [rows, page = QPointer(this)](bool accepted) {
            if (accepted)
                TrainingOutbox(shareData().sessionDBConn()).markSynced(rows);
            if (page)
                page->endUpload(accepted);
        });
}

void VocamoResultPageController::endUpload(bool accepted)
{
    const auto enable = [this] {
        change(m_isReady, true, &VocamoResultPageController::readyChanged);
    };
    // A failed upload makes the page ready too, and without the delay; its rows stay unmarked.
    // `this` is the timer's context, as the page may go before the delay ends.
    if (accepted)
        shareData().platform().clock.after(pauseAfterUpload, this, enable);
    else
        enable();
}
