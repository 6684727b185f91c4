/*
 * Unpacks a ZIP file by reading it once from front to back. unzipFile() resolves both paths and
 * reports the outcome by one signal, emitted before it returns. unzip() alternates readHeader()
 * and extractEntry(), which share the file's read position, so an entry must leave it just behind
 * its data, where the next header starts.
 */
#include "ZIPDecoder.h"

#include "Files.h"
#include "ShareData.h"

#include <QFile>
#include <QScopeGuard>
#include <QtEndian>

#include <array>

#define ZLIB_CONST
#include <zlib.h>

namespace {

struct LocalHeader
{
    static constexpr int length = 30;

    bool isDeflated;
    bool sizesFollowData;
    quint32 storedSize;
    quint16 nameLength;
    quint16 extraLength;
};

/// Nothing where the entries end.
std::optional<LocalHeader> readHeader(QFile &zip)
{
    constexpr int dataDescriptorFlag = 0x08;
    const QByteArray bytes = zip.read(LocalHeader::length);
    if (bytes.size() < LocalHeader::length || !bytes.startsWith("PK\x03\x04"))
        return std::nullopt;
    // Numbers are little-endian, at fixed offsets from the signature: the bytes 10 27 00 00 at
    // offset 18 give a stored size of 10000.
    return LocalHeader{
        .isDeflated = bytes[8] == Z_DEFLATED,
        .sizesFollowData = (bytes[6] & dataDescriptorFlag) != 0,
        .storedSize = qFromLittleEndian<quint32>(bytes.data() + 18),
        .nameLength = qFromLittleEndian<quint16>(bytes.data() + 26),
        .extraLength = qFromLittleEndian<quint16>(bytes.data() + 28),
    };
}

std::optional<QByteArray> inflated(const QByteArray &deflated)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef *>(deflated.data());
    stream.avail_in = uInt(deflated.size());
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) // negative for a stream without zlib's header
        return std::nullopt;
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });

    QByteArray content;
    std::array<char, 16UL * 1024> piece{};
    int status = Z_OK;
    // Content of 40000 bytes comes out in pieces of 16384, 16384 and 7232. Input that stops short
    // makes inflate() report Z_BUF_ERROR, which ends the loop and gives no content.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(piece.data());
        stream.avail_out = piece.size();
        status = inflate(&stream, Z_NO_FLUSH);
        content.append(piece.data(), qsizetype(piece.size() - stream.avail_out));
    }
    return status == Z_STREAM_END ? std::optional(content) : std::nullopt;
}

bool extractEntry(QFile &zip, const LocalHeader &header, const QString &targetPath)
{
    const QString name = QString::fromUtf8(zip.read(header.nameLength));
    zip.skip(header.extraLength);
    // A size beyond the end of the file is refused before memory is taken for it.
    if (header.sizesFollowData || header.storedSize > zip.bytesAvailable())
        return false;

    // Read even if the entry is then passed over, as this moves the file on to the next header.
    const QByteArray stored = zip.read(header.storedSize);
    const std::optional<QString> path = Files::inside(targetPath, name);
    // A name that ends in a slash stands for a folder, which has no content to write.
    if (name.endsWith(u'/') || !path)
        return true;

    const std::optional<QByteArray> content = header.isDeflated ? inflated(stored) : stored;
    return content && Files::writeWhole(*path, *content);
}

} // namespace

ZIPDecoder::ZIPDecoder(ShareData &shareData, QObject *parent)
    : QObject(parent)
    , m_shareData(shareData)
{
}

void ZIPDecoder::unzipFile(const QString &zipFile, const QString &targetFolder)
{
    const QString storage = m_shareData.platform().folders.applicationStorage;
    const std::optional<QString> zipPath = Files::inside(storage, zipFile);
    const std::optional<QString> targetPath =
        targetFolder.isEmpty() ? storage : Files::inside(storage, targetFolder);

    Files::excludeFromBackup(storage);
    if (zipPath && targetPath && unzip(*zipPath, *targetPath)) {
        // Set before the signal, so that its receivers find it.
        m_shareData.deckUnZip = "Y";
        emit ended(AListEvent::bubbling(AListEvent::UNZIP_COMPLETED));
    } else {
        emit ended(AListEvent::bubbling(AListEvent::UNZIP_FAILED));
    }
}

bool ZIPDecoder::unzip(const QString &zipPath, const QString &targetPath)
{
    QFile zip(zipPath);
    if (!zip.open(QIODevice::ReadOnly))
        return false;
    Files::excludeFromBackup(zipPath);

    while (const std::optional<LocalHeader> header = readHeader(zip)) {
        // Files written from earlier entries stay in place when a later one fails.
        if (!extractEntry(zip, *header, targetPath))
            return false;
        m_shareData.zipPosition = int(zip.pos());
        m_shareData.zipSize = int(zip.size());
    }
    return true;
}
