#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace Tovrin::Testing {

/// A key and a certificate for 127.0.0.1 that nobody trusts, made by the openssl command in a
/// folder of their own. `error` is empty when both files were made.
struct SelfSignedCertificate
{
    SelfSignedCertificate()
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                       QStringLiteral("-out"), certificate, QStringLiteral("-days"), QStringLiteral("1"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1")});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            error = QString::fromLocal8Bit(openssl.readAllStandardError()) + openssl.errorString();
    }

    QTemporaryDir folder;
    QString key = folder.filePath(QStringLiteral("key.pem"));
    QString certificate = folder.filePath(QStringLiteral("cert.pem"));
    QString error;
};

} // namespace Tovrin::Testing
