#include "Mp3Decoder.h"

#include <mpg123.h>

namespace {

/// Encoding and decoding put this many empty samples before the sound. The library leaves them out
/// by itself only if the file says how many they are.
constexpr off_t codecDelay = 1057;

mpg123_ssize_t readFile(void *file, void *data, size_t size)
{
    return static_cast<QFile *>(file)->read(static_cast<char *>(data), qint64(size));
}

off_t seekFile(void *handle, off_t offset, int whence)
{
    auto *file = static_cast<QFile *>(handle);
    const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file->pos() : file->size();
    const qint64 position = origin + offset;
    return position >= 0 && file->seek(position) ? position : -1;
}

} // namespace

Mp3Decoder::Mp3Decoder(const QString &path)
    : m_file(path)
    , m_handle(mpg123_new(nullptr, nullptr), mpg123_delete)
{
    mpg123_handle *handle = m_handle.get();
    if (!handle || path.isEmpty() || !m_file.open(QIODevice::ReadOnly))
        return;

    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2, 0);
    mpg123_replace_reader_handle(handle, readFile, seekFile, nullptr);
    long rate = 0;
    int channels = 0;
    if (mpg123_open_handle(handle, &m_file) != MPG123_OK
        || mpg123_getformat(handle, &rate, &channels, nullptr) != MPG123_OK) {
        return;
    }

    // Frames of another format further on are converted to that of the first.
    mpg123_format_none(handle);
    mpg123_format(handle, rate, channels, MPG123_ENC_SIGNED_16);
    m_sampleRate = int(rate);
    m_channelCount = channels;

    long statedDelay = -1;
    mpg123_getstate(handle, MPG123_ENC_DELAY, &statedDelay, nullptr);
    m_firstSample = statedDelay < 0 ? codecDelay : 0;
    rewind();
}

qint64 Mp3Decoder::read(char *data, qint64 size)
{
    qint64 total = 0;
    int status = isValid() ? MPG123_OK : MPG123_DONE;
    while (total < size && (status == MPG123_OK || status == MPG123_NEW_FORMAT)) {
        size_t decoded = 0;
        status = mpg123_read(m_handle.get(), data + total, size_t(size - total), &decoded);
        total += qint64(decoded);
    }
    return total;
}

bool Mp3Decoder::rewind()
{
    return isValid() && mpg123_seek(m_handle.get(), m_firstSample, SEEK_SET) >= 0;
}
