/*
 * Shows a word as a card and decides where the learner goes from it. A learn round marks each word
 * as learned while showing it, and its progress is counted by the lists in ShareData, which
 * outlast the page as cards and practice quizzes alternate. A review instead shows the word that
 * ShareData names as current, and returns to the quiz or goes to the result.
 */
#include "VocamoLearnPageController.h"

#include "Synonyms.h"
#include "TrainingRun.h"

namespace {

constexpr int cardsPerPractice = 2;

} // namespace

bool VocamoLearnPageController::isReview() const
{
    return m_item.summarymode == SummaryMode::skip || m_item.summarymode == SummaryMode::wrong;
}

QString VocamoLearnPageController::title() const
{
    if (isReview())
        return tr("Look again");
    return tr("New word %1 of %2")
        .arg(shareData().AllLearnlist.value().size())
        .arg(m_item.roundSize());
}

QString VocamoLearnPageController::syn() const
{
    if (m_card.hint.isEmpty())
        return {};
    // The hint of a picture deck is a sentence, which must not be cut at its commas.
    return shareData().DeckShowImage != 0 ? "\nExample : \n" + m_card.hint + u'\n'
                                          : synonymList(m_card.hint);
}

void VocamoLearnPageController::next()
{
    m_sound.stopsound();
    // The end of the round is checked before the practice. In a round of 4, the fourth card leads
    // to the final test even if two cards are waiting to be practised.
    if (shareData().AllLearnlist.value().size() >= m_item.roundSize())
        endRound();
    else if (shareData().LastLearnlist.value().size() >= cardsPerPractice)
        moveOn(ScreenId::VocamoTestPage, TrainingMode::train);
    else
        learn(m_card.wid + 1);
}

void VocamoLearnPageController::continueQuiz()
{
    m_sound.playSoundNormal(m_card.word);
    // The question counts as done before the length is checked, so in a bloom quiz the review of
    // question 12 leads to the result.
    TrainingRun::countQuestion(shareData());
    if (m_item.isRevision() && shareData().NumofQuestion >= m_item.revisionLength())
        showResult();
    else
        moveOn(ScreenId::VocamoTestPage, shareData().Gamemode);
}

void VocamoLearnPageController::playWord()
{
    m_sound.stopsound();
    m_sound.playSoundNormal(m_card.word);
}

void VocamoLearnPageController::componentComplete()
{
    // The base has to run first, since it loads the item that `isReview` reads.
    StagePageController::componentComplete();
    if (!isReview()) {
        const std::optional<int> lastLearned = m_training.lastLearnedId();
        // A stage goes on after the word learned last, or begins with its first word.
        learn(lastLearned ? *lastLearned + 1 : m_words.firstId());
    } else if (const std::optional<StageWord> word = m_words.spelled(shareData().currentWord)) {
        show(*word);
    }
    emit cardChanged(); // the form shows even without a card
}

void VocamoLearnPageController::show(const StageWord &word)
{
    m_card = word;
    shareData().currentWid = QString::number(word.wid);
    m_sound.playSoundNormal(word.word);
    emit cardChanged();
}

void VocamoLearnPageController::learn(std::optional<int> wid)
{
    // An absent id, or one that the stage does not hold, ends the round.
    const std::optional<StageWord> word = wid ? m_words.withId(*wid) : std::nullopt;
    if (!word) {
        endRound();
        return;
    }
    // Listed before it is shown, because the title counts this list: the first card of five reads
    // "New word 1 of 5".
    TrainingRun::addLearned(shareData(), word->wid);
    m_training.markLearned(*word);
    show(*word);
}

void VocamoLearnPageController::endRound()
{
    // A stage can run out of words early, and the result names the size that the round had.
    m_item.train_word = int(shareData().AllLearnlist.value().size());
    // If not one word was learned in this run, there is nothing to test, and the learner goes back
    // to a new hub.
    if (m_item.train_word > 0)
        moveOn(ScreenId::VocamoTestPage, TrainingMode::test);
    else
        stop();
}
