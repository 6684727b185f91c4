#pragma once

#include "ProgressListController.h"

/// The groups of a socithai deck within the chosen range.
class TrelkVocamoStageView_sociController : public ProgressListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString LevelName READ heading NOTIFY headingChanged)

protected:
    void componentComplete() override;
    void open(const QString &group) override;
};
