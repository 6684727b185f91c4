#pragma once

#include "Controller.h"
#include "ReadingProgress.h"
#include "RecordModel.h"

/// A level, stage, group or range of groups, as its list shows it.
struct ProgressRow
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QString progressText MEMBER progressText)
    Q_PROPERTY(int percent MEMBER percent)
    Q_PROPERTY(bool locked MEMBER locked)

public:
    QString name;
    QString label;
    QString badge;
    QString progressText;
    int percent = 0;
    bool locked = false;
};

/// What the five lists between a deck and its word lists have in common.
class ProgressListController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen has its own")
    Q_PROPERTY(QString heading READ heading NOTIFY headingChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)

public:
    QString heading() const { return m_heading; }
    QAbstractItemModel *rows() { return &m_rows; }

    /// A tap on a row. It does nothing on a locked one.
    Q_INVOKABLE void choose(int row);

signals:
    void headingChanged();

protected:
    /// One row for each count, labelled `prefix` and its name, and opened by openRows().
    static QList<ProgressRow> countedRows(const QList<ReadCount> &counts, const QString &prefix,
                                          int percentToOpen);

    void show(const QString &heading, QList<ProgressRow> rows);

    /// Stores the choice and opens the next screen.
    virtual void open(const QString &name) = 0;

private:
    QString m_heading;
    RecordModel<ProgressRow> m_rows;
};
