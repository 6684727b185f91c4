/*
 * Shows one recording at a time, yet lets earlier ones still report their end. The connection that
 * passes on setRead has this object as context, whereas those for display hang on m_showing, so
 * hide() cuts them together by destroying it. A tap stops a take that is listening, and the pop-up
 * then closes on setRead; in other phases the tap closes it directly.
 */
#include "RecordPopupBoxController.h"

using Self = RecordPopupBoxController;

RecordPopupBoxController::~RecordPopupBoxController()
{
    if (m_recording)
        m_recording->abandon();
}

void RecordPopupBoxController::start(const QString &takeName)
{
    if (m_isOpen)
        return;

    m_recording = new Recording(shareData(), takeName);
    connect(m_recording, &Recording::setRead, this,
            [this](const AListEvent &event) { emit setRead(event.data); });

    m_showing = std::make_unique<QObject>();
    connect(m_recording, &Recording::changed, m_showing.get(),
            [this](Recording::Phase phase, const QString &status) { show(phase, status); });
    connect(m_recording, &Recording::heard, m_showing.get(),
            [this](double level) { showLevel(level); });
    // Made after the connection that passes setRead on, so with direct delivery the word goes out
    // before the pop-up closes.
    connect(m_recording, &Recording::setRead, m_showing.get(), [this] { hide(); });

    change(m_title, m_recording->title(), &Self::titleChanged);
    // Reset before opening, so that nothing of the previous recording shows.
    show(Recording::CountingIn, {});
    showLevel(0);
    change(m_isOpen, true, &Self::openChanged);
}

void RecordPopupBoxController::tap()
{
    if (m_recording && m_phase == Recording::Listening) {
        m_recording->stop();
    } else if (m_isOpen) {
        emit close();
        hide();
    }
}

void RecordPopupBoxController::show(Recording::Phase phase, const QString &status)
{
    change(m_phase, phase, &Self::phaseChanged);
    change(m_status, status, &Self::statusChanged);
}

void RecordPopupBoxController::showLevel(double level)
{
    change(m_level, level, &Self::levelChanged);
}

void RecordPopupBoxController::hide()
{
    if (m_recording)
        m_recording->abandon();
    // A QPointer does not own its object, so clearing it only forgets the recording.
    m_recording.clear();
    m_showing.reset();
    change(m_isOpen, false, &Self::openChanged);
}
