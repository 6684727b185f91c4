#include "Certificate.h"

#include "Files.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSslKey>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

constexpr long secondsPerDay = 24L * 60 * 60;
constexpr long validDays = 3650;

template<typename T, typename Free>
auto owned(T *handle, Free free)
{
    return std::unique_ptr<T, Free>(handle, free);
}

bool addExtension(X509 *certificate, int id, const char *value)
{
    const auto extension =
        owned(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    return extension && X509_add_ext(certificate, extension.get(), -1);
}

/// The dates follow the system's time, which is what TLS clients check them against.
bool describeAndSign(X509 *certificate, EVP_PKEY *key)
{
    X509_NAME *name = X509_get_subject_name(certificate);
    const auto *commonName = reinterpret_cast<const unsigned char *>("Vocamo local server");
    return X509_set_version(certificate, X509_VERSION_3)
           && ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate),
                                      QRandomGenerator::system()->generate64())
           && X509_gmtime_adj(X509_getm_notBefore(certificate), -secondsPerDay)
           && X509_gmtime_adj(X509_getm_notAfter(certificate), validDays * secondsPerDay)
           && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0)
           && X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key)
           && addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1")
           && addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE")
           && X509_sign(certificate, key, EVP_sha256());
}

bool save(BIO *pem, const QString &path)
{
    char *text = nullptr;
    const long size = BIO_get_mem_data(pem, &text);
    return Files::writeWhole(path, QByteArray(text, size));
}

bool create(const QString &certificateFile, const QString &keyFile)
{
    const auto key = owned(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    const auto keyPem = owned(BIO_new(BIO_s_mem()), BIO_free);
    const auto certificatePem = owned(BIO_new(BIO_s_mem()), BIO_free);
    return key && certificate && describeAndSign(certificate.get(), key.get())
           && PEM_write_bio_PrivateKey(keyPem.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                       nullptr)
           && PEM_write_bio_X509(certificatePem.get(), certificate.get())
           && save(keyPem.get(), keyFile)
           && QFile::setPermissions(keyFile, QFile::ReadOwner | QFile::WriteOwner)
           && save(certificatePem.get(), certificateFile);
}

} // namespace

std::optional<QSslConfiguration> loopbackTls(const QString &certificateFile, const QString &keyFile)
{
    QFile certificate(certificateFile);
    QFile key(keyFile);
    if (!(certificate.exists() && key.exists()) && !create(certificateFile, keyFile))
        return std::nullopt;
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        return std::nullopt;

    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate(&certificate));
    tls.setPrivateKey(QSslKey(&key, QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // clients show no certificate
    if (tls.localCertificate().isNull() || tls.privateKey().isNull())
        return std::nullopt;
    return tls;
}
