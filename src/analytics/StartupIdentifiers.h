#pragma once

#include <QString>

namespace Tovrin::Tessavo {

/// The device identifier and the analytics UUID, once both are known.
class StartupIdentifiers
{
public:
    /// A blank deviceId or uuid is ArgumentException("deviceId") or ("uuid").
    StartupIdentifiers(QString deviceId, QString uuid);

    const QString& DeviceId() const { return _deviceId; }
    const QString& Uuid() const { return _uuid; }

private:
    QString _deviceId;
    QString _uuid;
};

} // namespace Tovrin::Tessavo
