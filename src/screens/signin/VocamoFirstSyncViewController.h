#pragma once

#include "Controller.h"

/// Brings the learner's history back from the server, and goes on to the home view whether or not
/// that works.
class VocamoFirstSyncViewController : public Controller
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void componentComplete() override;
};
