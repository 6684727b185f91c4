/*
 * Offers the current stage's words as a model of plain rows, filled once on completion.
 */
#pragma once

#include "Controller.h"
#include "RecordModel.h"

struct ReviewRow
{
    Q_GADGET
    Q_PROPERTY(QString word MEMBER word)
    Q_PROPERTY(QString def MEMBER def)

public:
    QString word;
    QString def;
};

/// Lists the words of the current stage with their definitions.
class PopupReviewController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QAbstractItemModel *dpReview READ dpReview CONSTANT)

public:
    // Static, as it depends on ShareData alone and not on the loaded rows.
    static QString title();
    QAbstractItemModel *dpReview() { return &m_rows; }

protected:
    void componentComplete() override;

private:
    // Owned here; QML gets a pointer to it through `dpReview`.
    RecordModel<ReviewRow> m_rows;
};
