#pragma once

#include "ProgressListController.h"

/// The stages of the chosen level.
class TrelkVocamoStageViewController : public ProgressListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString LevelName READ heading NOTIFY headingChanged)

protected:
    void componentComplete() override;
    void open(const QString &stage) override;
};
