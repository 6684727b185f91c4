/*
 * Runs a quiz one question at a time. loadQuestion() either ends the quiz or picks a word and
 * builds its question, with choices or with tiles. An answer goes through choose() or typeTile()
 * to getscore() or answerWrong(), and both hand pause() a continuation: a right answer is then
 * counted and the next question loaded, a wrong one is recorded and the learn page opens. Answers
 * are taken only while m_verdict is Unanswered. The counters and the word lists live in ShareData,
 * not in the page.
 */
#include "VocamoTestPageController.h"

#include "Clock.h"
#include "DeckFiles.h"
#include "Random.h"
#include "TrainingRun.h"
#include "WaterSchedule.h"

#include <QFileInfo>

namespace {

constexpr std::chrono::milliseconds answerPause(2000);

/// The most room that a question's picture takes, over choices and over tiles.
struct PictureLimits
{
    QSizeF choosing;
    QSizeF spelling;
};

constexpr int wideScreenPixels = 600;
constexpr PictureLimits onWideScreen{{250, 250}, {400, 300}};
constexpr PictureLimits onNarrowScreen{{230, 180}, {400, 250}};

} // namespace

QString VocamoTestPageController::promptText() const
{
    if (!m_word)
        return tr("No word to ask");
    if (asksBy(QuestionKind::Word))
        return m_word->word;
    return asksBy(QuestionKind::Definition) ? m_word->def : QString();
}

QUrl VocamoTestPageController::promptPicture() const
{
    // asksBy() is false without a word, so m_word holds a value wherever it is dereferenced here.
    return asksBy(QuestionKind::Image) ? pictureOf(*m_word) : QUrl();
}

QStringList VocamoTestPageController::choices() const
{
    QStringList texts;
    for (const Choice &choice : m_choices)
        texts << choice.text;
    return texts;
}

QSizeF VocamoTestPageController::pictureLimit() const
{
    // A width of exactly 600 counts as wide. At 599 a question with choices gets 230 by 180.
    const PictureLimits limits =
        shareData().screenX >= wideScreenPixels ? onWideScreen : onNarrowScreen;
    return m_kind.isSpelled ? limits.spelling : limits.choosing;
}

void VocamoTestPageController::choose(int index)
{
    // A second tap during the pause would otherwise record another answer and start another pause.
    if (m_verdict != Unanswered)
        return;
    m_sound.playClick();
    m_chosenIndex = index;
    if (m_choices.at(index).isRight)
        getscore();
    else
        answerWrong();
}

void VocamoTestPageController::typeTile(int index)
{
    if (m_verdict != Unanswered)
        return;
    m_sound.playClick();
    m_inputChar += m_tiles.at(index);
    emit answerChanged();
    // The input is compared after every tile, so nothing has to be submitted. A misspelling is no
    // wrong answer: the learner can delete letters and go on. The word is trimmed because its
    // tiles were made from the trimmed word.
    if (m_inputChar == m_word->word.trimmed())
        getscore();
}

void VocamoTestPageController::deleteLetter()
{
    if (m_verdict != Unanswered)
        return;
    m_inputChar.chop(1);
    emit answerChanged();
}

void VocamoTestPageController::playWord()
{
    m_sound.playSoundNormal(m_word->word);
}

void VocamoTestPageController::skip()
{
    // Must come before the effect, since it stops all sounds. It also drops a pending
    // continuation, which could otherwise load a question after the page has moved on.
    interrupt();
    m_sound.playEffect("jump");
    moveOn(ScreenId::VocamoLearnPage, m_item.mode, SummaryMode::skip);
}

void VocamoTestPageController::stop()
{
    interrupt();
    StagePageController::stop();
}

void VocamoTestPageController::componentComplete()
{
    StagePageController::componentComplete();
    shareData().Gamemode = m_item.mode;
    loadQuestion();
}

bool VocamoTestPageController::isPractice() const
{
    return m_item.mode == TrainingMode::train || m_item.mode == TrainingMode::fresh;
}

QProperty<QList<int>> &VocamoTestPageController::learnList() const
{
    // Returned by reference, so that endQuiz() can empty the list through it.
    return isPractice() ? shareData().LastLearnlist : shareData().AllLearnlist;
}

void VocamoTestPageController::loadQuestion()
{
    const int length =
        m_item.isRevision() ? m_item.revisionLength() : int(learnList().value().size());
    const int done = m_item.isRevision() ? shareData().NumofQuestion : shareData().NofLearnQst;
    // With five words, a count of 4 shows "5 of 5" and a count of 5 ends the quiz. An empty list
    // ends it at once.
    if (done >= length) {
        endQuiz();
        return;
    }

    m_position = isPractice() ? tr("Practice") : tr("%1 of %2").arg(done + 1).arg(length);
    // Both are cleared because buildQuestion() fills only one of them, and the other would keep
    // the last question's content.
    m_choices.clear();
    m_tiles.clear();
    m_inputChar.clear();
    m_chosenIndex = -1;
    m_verdict = Unanswered;

    m_word = nextWord();
    // Without a word the signals below are still emitted, so that the page shows the message of
    // promptText().
    if (m_word)
        buildQuestion(*m_word);
    emit questionChanged();
    emit answerChanged();
}

std::optional<StageWord> VocamoTestPageController::nextWord() const
{
    if (m_words.all().isEmpty())
        return std::nullopt;
    if (m_item.mode == TrainingMode::bloom)
        return shareData().platform().random.pick(m_words.all());
    // For a quiz that is no revision, loadQuestion() has checked that NofLearnQst is below the
    // size of this list.
    if (m_item.mode != TrainingMode::remind)
        return m_words.withId(learnList().value().at(shareData().NofLearnQst));

    // A due id may have no word in m_words. Such ids are passed over, and the first one with a
    // word is asked.
    for (const QList<int> due = m_training.dueIds(); const int wid : due) {
        if (std::optional<StageWord> word = m_words.withId(wid))
            return word;
    }
    return std::nullopt;
}

void VocamoTestPageController::buildQuestion(const StageWord &word)
{
    // Silences the last question before playWord() may start the new prompt.
    m_sound.stopsound();
    shareData().currentWord = word.word;

    Random &random = shareData().platform().random;
    const bool hasSound = QFileInfo(DeckFiles(shareData()).sound({.word = word.word})).isFile();
    m_kind = random.pick(questionKinds(m_item.isRevision(), hasSound, !pictureOf(word).isEmpty()));

    if (m_kind.isSpelled)
        m_tiles = letterTiles(word.word.trimmed(), random);
    else
        m_choices = choicesFor(word, m_kind.prompt, m_words.all(), random);
    if (promptIsVoice())
        playWord();
}

void VocamoTestPageController::endQuiz()
{
    learnList() = QList<int>();
    shareData().NofLearnQst = 0;
    if (isPractice())
        moveOn(ScreenId::VocamoLearnPage, m_item.mode, SummaryMode::grow);
    else
        showResult();
}

void VocamoTestPageController::getscore()
{
    m_sound.playEffect("correct");
    // The outcome is worked out from the state before this answer, so it has to precede
    // recordAnswer().
    const AnswerOutcome outcome =
        WaterSchedule::rightAnswer(m_item.mode, m_training.waterState(m_word->wid));
    m_training.recordAnswer(*m_word, outcome);
    playWord();

    // The points are copied, as `outcome` is gone when the pause ends. 30 points show the picture
    // "pin30n". Counting precedes loadQuestion(), whose questionChanged() also announces the new
    // score.
    pause(Right, QString("pin%1n").arg(outcome.points), [this, points = outcome.points] {
        TrainingRun::countRightAnswer(shareData(), points);
        loadQuestion();
    });
}

void VocamoTestPageController::answerWrong()
{
    m_sound.playEffect("jump");
    pause(Wrong, "pinwrongn", [this] { onTimerWrong(); });
}

void VocamoTestPageController::onTimerWrong()
{
    m_training.recordAnswer(*m_word,
                            WaterSchedule::wrongAnswer(m_training.waterState(m_word->wid)));
    moveOn(ScreenId::VocamoLearnPage, m_item.mode, SummaryMode::wrong);
}

void VocamoTestPageController::pause(Verdict verdict, const QString &mark,
                                     std::function<void()> continuation)
{
    m_verdict = verdict;
    m_answerMark = trainingPicture(mark);
    emit answerChanged();

    // A fresh context for each pause lets interrupt() cancel the continuation by destroying it.
    m_pause = std::make_unique<QObject>();
    shareData().platform().clock.after(answerPause, m_pause.get(), std::move(continuation));
}

void VocamoTestPageController::interrupt()
{
    m_pause.reset();
    m_sound.stopsound();
}
