/*
 * Answers by tapping: it spells the word where a letter list is shown, and otherwise picks a
 * choice by its text. The word is read from the app's shared data each time, so it follows the
 * quiz.
 */
#include "QuizPlayer.h"

#include <algorithm>

QuizPlayer::QuizPlayer(const AppDriver &app, QMap<QString, QString> definitions)
    : m_app(app)
    , m_definitions(std::move(definitions))
{
}

void QuizPlayer::tapRight() const
{
    if (m_app.find("listChar"))
        spell(word());
    else
        choose(true);
}

void QuizPlayer::tapWrong() const
{
    choose(false);
}

void QuizPlayer::spell(const QString &letters) const
{
    for (const QChar letter : letters)
        m_app.tap(letter, m_app.item("listChar"));
}

QStringList QuizPlayer::answerRight(int questions) const
{
    QStringList words;
    while (words.size() < questions) {
        // Noted before the tap, since word() changes when the quiz moves on.
        words << word();
        tapRight();
        awaitNextStep();
    }
    return words;
}

bool QuizPlayer::isRight(const QQuickItem *choice) const
{
    const QString text = choice->property("text").toString();
    return text == word() || text == m_definitions.value(word());
}

void QuizPlayer::choose(bool right) const
{
    const QList<QQuickItem *> choices = m_app.findAll("lblLv", m_app.item("listAns"));
    // isRight() serves as the projection, so `right` = false finds the first choice that is wrong.
    const auto choice =
        std::ranges::find(choices, right, std::bind_front(&QuizPlayer::isRight, this));
    ASSERT_NE(choice, choices.end()) << "no such choice for " << word();
    m_app.tap(*choice);
}
