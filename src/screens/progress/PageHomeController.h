#pragma once

#include "ProgressListController.h"

/// The levels of a word deck.
class PageHomeController : public ProgressListController
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void componentComplete() override;
    void open(const QString &level) override;
};
