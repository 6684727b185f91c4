#pragma once

#include "Controller.h"
#include "Recording.h"

#include <QPointer>

/// Shows the latest Recording that it started, and passes on the end of every one of them.
class RecordPopupBoxController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open MEMBER m_isOpen NOTIFY openChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(Recording::Phase phase MEMBER m_phase NOTIFY phaseChanged)
    Q_PROPERTY(QString status MEMBER m_status NOTIFY statusChanged)
    Q_PROPERTY(double level MEMBER m_level NOTIFY levelChanged)

public:
    using Controller::Controller;
    ~RecordPopupBoxController() override;

    /// Opens the pop-up on a new recording of the entry in focus.
    Q_INVOKABLE void start(const QString &takeName);
    /// Ends a running take, and at any other time closes the pop-up.
    Q_INVOKABLE void tap();

signals:
    void setRead(const QString &word);
    /// A tap has closed the pop-up.
    void close();

    void openChanged();
    void titleChanged();
    void phaseChanged();
    void statusChanged();
    void levelChanged();

private:
    void show(Recording::Phase phase, const QString &status);
    void showLevel(double level);
    void hide();

    QPointer<Recording> m_recording;
    std::unique_ptr<QObject> m_showing; ///< the context of what shows m_recording
    bool m_isOpen = false;
    QString m_title;
    Recording::Phase m_phase = Recording::CountingIn;
    QString m_status;
    double m_level = 0;
};
