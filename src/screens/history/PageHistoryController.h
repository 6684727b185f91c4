#pragma once

#include "Controller.h"
#include "HistoryModel.h"

/// What the learner has read, in every deck.
class PageHistoryController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userName READ userName CONSTANT)
    Q_PROPERTY(QString total MEMBER m_total NOTIFY totalChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)

public:
    explicit PageHistoryController(QObject *parent = nullptr);

    static QString userName();
    QAbstractItemModel *rows() { return &m_rows; }

signals:
    void totalChanged();

protected:
    void componentComplete() override;

private:
    QString m_total;
    HistoryModel m_rows;
};
