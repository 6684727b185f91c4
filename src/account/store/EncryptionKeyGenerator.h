#pragma once

#include <QByteArray>
#include <QString>

namespace EncryptionKeyGenerator {

/// The 16-byte key of the core database, cut from a password of 64 hexadecimal characters.
QByteArray generateEncryptionKey(const QString &password);

} // namespace EncryptionKeyGenerator
