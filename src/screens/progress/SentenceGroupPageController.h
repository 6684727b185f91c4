#pragma once

#include "ProgressListController.h"

/// The groups of a sentence deck.
class SentenceGroupPageController : public ProgressListController
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void componentComplete() override;
    void open(const QString &group) override;
};
