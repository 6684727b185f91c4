#pragma once

#include <QObject>

class ShareData;

/// Brings the learner's history back from the server into the session. It belongs to the session,
/// so a hand-off that takes the first-sync screen away does not lose it, and it deletes itself at
/// its end.
class HistoryRestore : public QObject
{
    Q_OBJECT

public:
    static HistoryRestore *start(ShareData &shareData);

signals:
    /// Whether or not anything came back.
    void ended();

private:
    using QObject::QObject;
};
