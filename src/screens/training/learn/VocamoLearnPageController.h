#pragma once

#include "StagePageController.h"

/// One word as a card. In a learn round it is the stage's next new word, which counts as learned
/// once it is shown. As a review it is the word of a question that was skipped or missed.
class VocamoLearnPageController : public StagePageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isReview READ isReview NOTIFY cardChanged)
    Q_PROPERTY(QString title READ title NOTIFY cardChanged)
    Q_PROPERTY(QString word READ word NOTIFY cardChanged)
    Q_PROPERTY(QString def READ def NOTIFY cardChanged)
    Q_PROPERTY(QString syn READ syn NOTIFY cardChanged)
    Q_PROPERTY(QString mnemonics READ mnemonics NOTIFY cardChanged)
    Q_PROPERTY(QUrl picture READ picture NOTIFY cardChanged)

public:
    bool isReview() const;
    QString title() const;
    QString word() const { return m_card.word; }
    QString def() const { return m_card.def; }
    QString syn() const;
    QString mnemonics() const { return m_card.mnemonics; }
    QUrl picture() const { return pictureOf(m_card); }

    /// Goes on with the round: two cards, a practice quiz over them, and a test at its end.
    Q_INVOKABLE void next();
    /// Goes on with the quiz that led to this review.
    Q_INVOKABLE void continueQuiz();
    Q_INVOKABLE void playWord();

signals:
    void cardChanged();

protected:
    void componentComplete() override;

private:
    void show(const StageWord &word);
    void learn(std::optional<int> wid);
    void endRound();

    StageWord m_card;
};
