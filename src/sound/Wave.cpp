/*
 * Builds a mono 16-bit PCM wave in memory, first the header and then the samples, all numbers in
 * little-endian order.
 */
#include "Wave.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr quint16 sampleSize = sizeof(qint16);

QByteArray header(quint32 dataSize)
{
    constexpr quint32 chunkHeaderSize = 8;
    constexpr quint32 formatSize = 16;
    constexpr quint16 pcm = 1;
    constexpr quint16 channels = 1;
    constexpr quint32 rate = Microphone::sampleRate;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts the bytes after this field, so 8 fewer than the whole file.
    out << Wave::headerSize - chunkHeaderSize + dataSize;
    out.writeRawData("WAVEfmt ", 8);
    // The operand types set the width of each field, so changing one would shift the rest of the
    // header.
    out << formatSize << pcm << channels << rate << rate * sampleSize << sampleSize
        << quint16(8 * sampleSize);
    out.writeRawData("data", 4);
    out << dataSize;
    return bytes;
}

} // namespace

QByteArray Wave::fromSamples(const Samples &samples)
{
    constexpr float fullScale = std::numeric_limits<qint16>::max();
    const qsizetype dataSize = samples.size() * sampleSize;

    QByteArray wave = header(quint32(dataSize));
    wave.resize(headerSize + dataSize);
    char *next = wave.data() + headerSize;
    for (const float sample : samples) {
        // Clamped first, as a louder sample would not fit into 16 bits. 1.0 becomes 32767 and -1.0
        // becomes -32767.
        qToLittleEndian(qint16(std::clamp(sample, -1.0F, 1.0F) * fullScale), next);
        next += sampleSize;
    }
    return wave;
}
