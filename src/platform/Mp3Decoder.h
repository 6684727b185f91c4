#pragma once

#include <QFile>

#include <memory>

struct mpg123_handle_struct;

/// Reads an MP3 file as interleaved 16-bit samples, decoding only as much as is asked for.
class Mp3Decoder
{
public:
    explicit Mp3Decoder(const QString &path);

    /// False if the file is missing or is no MP3.
    bool isValid() const { return m_sampleRate > 0; }
    int sampleRate() const { return m_sampleRate; }
    int channelCount() const { return m_channelCount; }

    /// Gives the number of bytes, which is less than `size` only where the file ends or is damaged.
    qint64 read(char *data, qint64 size);
    bool rewind();

private:
    QFile m_file;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct *)> m_handle;
    int m_sampleRate = 0;
    int m_channelCount = 0;
    qint64 m_firstSample = 0;
};
