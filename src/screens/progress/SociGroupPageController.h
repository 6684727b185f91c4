#pragma once

#include "ProgressListController.h"

/// The ranges of letters through which a socithai deck's groups are reached.
class SociGroupPageController : public ProgressListController
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void componentComplete() override;
    void open(const QString &range) override;
};
