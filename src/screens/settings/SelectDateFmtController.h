#pragma once

#include "Controller.h"

/// Stores the level-up percentage that the learner picks from a list. Either way of ending is
/// announced by a Popup_Event on the pop-up, once that has closed.
class SelectDateFmtController : public Controller
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void choose(int percent);
    Q_INVOKABLE void close();

signals:
    void closing();
};
