#pragma once

#include "Controller.h"

/// Opens the session and decides where the learner goes.
class TrelkVocamoSplashViewController : public Controller
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void componentComplete() override;
};
