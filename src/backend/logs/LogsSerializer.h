#pragma once

#include <QByteArray>
#include <QString>

#include "backend/logs/Event.h"

namespace Tovrin::Search::Logs {

class ILogsSerializer
{
public:
    virtual ~ILogsSerializer() = default;
    /// The slice as the backend takes it: JSON, gzip, then AES. Safe to call from any thread.
    virtual QByteArray Serialize(const LogsData& value) const = 0;
};

/// Writes a slice as JSON into gzip (RFC 1952) and encrypts that with AES-128 in CBC mode with
/// PKCS#7 padding. The key is the first 16 bytes of SHA-256 over the inverted bytes of the salt
/// followed by the inverted bytes of the device's pid2, so the backend, which gets pid2 with
/// every upload, can make the same key; salt and initialisation vector come with the deployment.
class LogsSerializer final : public ILogsSerializer
{
public:
    static constexpr int KeySize = 16;
    static constexpr int IvSize = 16;

    /// An initialisation vector of another length than 16 bytes is ArgumentException("iv").
    LogsSerializer(const QString& deviceId2, const QString& keySalt, QByteArray iv);

    QByteArray Serialize(const LogsData& value) const override;

    static QByteArray DeriveKey(const QString& keySalt, const QString& deviceId2);
    static QByteArray Gzip(QByteArrayView bytes);
    static QByteArray Encrypt(QByteArrayView plain, const QByteArray& key, const QByteArray& iv);

private:
    QByteArray _key;
    QByteArray _iv;
};

} // namespace Tovrin::Search::Logs
