#pragma once

#include <QSslConfiguration>

#include <optional>

/// The server's side of TLS. If either file is missing, a new key and a self-signed certificate
/// for 127.0.0.1 are written first.
std::optional<QSslConfiguration> loopbackTls(const QString &certificateFile,
                                             const QString &keyFile);
