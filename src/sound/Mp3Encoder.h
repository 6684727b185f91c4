#pragma once

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <memory>

class Clock;
struct shine_global_flags;

/// Encodes what Wave::fromSamples() wrote, in slices between the events of the user interface.
/// It ends with exactly one complete() or error(), never before start() has returned.
class Mp3Encoder : public QObject
{
    Q_OBJECT

public:
    Mp3Encoder(const Clock &clock, QByteArray wave);

    void start();
    /// Whole once complete() has come.
    const QByteArray &mp3() const { return m_mp3; }

signals:
    /// Comes every 150 ms, and with 100 just before complete().
    void progress(int percent);
    void complete();
    void error();

private:
    void scheduleSlice();
    void encodeSlice();
    void encodeFrame();
    void finish();
    qsizetype sampleCount() const;

    const Clock &m_clock;
    const QByteArray m_wave;
    std::unique_ptr<shine_global_flags, void (*)(shine_global_flags *)> m_shine;
    qsizetype m_position = 0; ///< in samples
    std::chrono::milliseconds m_lastReport{0};
    QByteArray m_mp3;
};
