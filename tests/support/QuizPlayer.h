#pragma once

#include "AppDriver.h"

#include <QMap>

/// Answers the questions of a quiz on screen, whatever their kind.
class QuizPlayer
{
public:
    /// `definitions` holds, by word, what the learner knows.
    QuizPlayer(const AppDriver &app, QMap<QString, QString> definitions);

    /// The word that is being asked.
    static QString word() { return AppDriver::shareData().currentWord; }

    // These return while the answer mark is shown.
    void tapRight() const;
    void tapWrong() const;
    void spell(const QString &letters) const;

    void awaitNextStep() const { m_app.wait(2s); }
    /// Answers so many questions right, and gives their words.
    QStringList answerRight(int questions = 1) const;

private:
    bool isRight(const QQuickItem *choice) const;
    void choose(bool right) const;

    const AppDriver &m_app;
    QMap<QString, QString> m_definitions;
};
