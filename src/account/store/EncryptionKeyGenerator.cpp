#include "EncryptionKeyGenerator.h"

QByteArray EncryptionKeyGenerator::generateEncryptionKey(const QString &password)
{
    constexpr int firstDigit = 17;
    constexpr int digitCount = 32;
    return QByteArray::fromHex(password.mid(firstDigit, digitCount).toLatin1());
}
