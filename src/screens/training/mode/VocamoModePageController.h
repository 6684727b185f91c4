#pragma once

#include "Controller.h"

/// The fork of a word deck: reading it aloud stage by stage, or training it with quizzes.
class VocamoModePageController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString deckName READ deckName CONSTANT)

public:
    static QString deckName();

    Q_INVOKABLE void openPractice();
    Q_INVOKABLE void openTest();
};
