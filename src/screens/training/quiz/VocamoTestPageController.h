#pragma once

#include "Questions.h"
#include "StagePageController.h"

#include <QSizeF>

#include <functional>
#include <memory>

/// A quiz: one question at a time, each followed by a pause that shows the answer mark.
class VocamoTestPageController : public StagePageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString position MEMBER m_position NOTIFY questionChanged)
    Q_PROPERTY(int score READ score NOTIFY questionChanged)
    // A question has one of these three prompts, and either choices or tiles.
    Q_PROPERTY(QString promptText READ promptText NOTIFY questionChanged)
    Q_PROPERTY(QUrl promptPicture READ promptPicture NOTIFY questionChanged)
    Q_PROPERTY(bool promptIsVoice READ promptIsVoice NOTIFY questionChanged)
    Q_PROPERTY(QStringList choices READ choices NOTIFY questionChanged)
    Q_PROPERTY(QStringList tiles MEMBER m_tiles NOTIFY questionChanged)
    Q_PROPERTY(QSizeF pictureLimit READ pictureLimit NOTIFY questionChanged)

    Q_PROPERTY(QString inputChar MEMBER m_inputChar NOTIFY answerChanged)
    Q_PROPERTY(int chosenIndex MEMBER m_chosenIndex NOTIFY answerChanged)
    Q_PROPERTY(Verdict verdict MEMBER m_verdict NOTIFY answerChanged)
    Q_PROPERTY(QUrl answerMark MEMBER m_answerMark NOTIFY answerChanged)

public:
    enum Verdict { Unanswered, Right, Wrong };
    Q_ENUM(Verdict)

    static int score() { return shareData().CurrentScore; }
    QString promptText() const;
    QUrl promptPicture() const;
    bool promptIsVoice() const { return asksBy(QuestionKind::Voice); }
    QStringList choices() const;
    QSizeF pictureLimit() const;

    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void typeTile(int index);
    Q_INVOKABLE void deleteLetter();
    Q_INVOKABLE void playWord();
    Q_INVOKABLE void skip();
    void stop() override;

signals:
    void questionChanged();
    void answerChanged();

protected:
    void componentComplete() override;

private:
    bool isPractice() const;
    QProperty<QList<int>> &learnList() const;
    bool asksBy(QuestionKind::Prompt prompt) const { return m_word && m_kind.prompt == prompt; }

    void loadQuestion();
    std::optional<StageWord> nextWord() const;
    void buildQuestion(const StageWord &word);
    void endQuiz();

    /// Records a right answer at once, and counts it when the pause ends.
    void getscore();
    void answerWrong();
    /// Records a wrong choice, once its pause has ended.
    void onTimerWrong();
    void pause(Verdict verdict, const QString &mark, std::function<void()> continuation);
    void interrupt();

    QString m_position;
    std::optional<StageWord> m_word; ///< empty if the quiz found no word to ask
    QuestionKind m_kind;
    QList<Choice> m_choices;
    QStringList m_tiles;

    QString m_inputChar;
    int m_chosenIndex = -1;
    Verdict m_verdict = Unanswered;
    QUrl m_answerMark;
    std::unique_ptr<QObject> m_pause; ///< the context of the pending continuation
};
