#pragma once

#include "ProgressListController.h"

/// The stages of the chosen level.
class TrelkVocamoStageViewController : public ProgressListController
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void componentComplete() override;
    void open(const QString &stage) override;
};
