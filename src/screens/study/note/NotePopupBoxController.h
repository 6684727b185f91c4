#pragma once

#include "Controller.h"
#include "Notes.h"
#include "ShareData.h"

/// The learner's own definition of the entry that was in focus when the pop-up opened.
class NotePopupBoxController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString heading READ heading CONSTANT)
    /// The stored note, or else a request to write one.
    Q_PROPERTY(QString note READ note CONSTANT)

public:
    using Controller::Controller;

    QString heading() const;
    QString note() const;

    Q_INVOKABLE void save(const QString &note);

private:
    // The pop-up is not modal, so the focus can move on under it.
    const QString m_wid = shareData().currentWid;
    const QString m_word = shareData().currentWord;
    Notes m_notes{shareData().sessionDBConn(), shareData().CurrentDeckId};
};
