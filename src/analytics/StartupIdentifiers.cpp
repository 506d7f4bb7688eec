#include "analytics/StartupIdentifiers.h"

#include "analytics/Common/Texts.h"
#include "platform/Errors.h"

namespace Tovrin::Tessavo {

StartupIdentifiers::StartupIdentifiers(QString deviceId, QString uuid)
    : _deviceId(std::move(deviceId))
    , _uuid(std::move(uuid))
{
    if (Common::IsBlank(_deviceId))
        throw ArgumentException("deviceId", "deviceId");
    if (Common::IsBlank(_uuid))
        throw ArgumentException("uuid", "uuid");
}

} // namespace Tovrin::Tessavo
