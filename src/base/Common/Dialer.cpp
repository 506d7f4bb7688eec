#include "base/Common/Dialer.h"

#include "platform/Errors.h"

namespace Tovrin::Common {

void Dialer::Dial(const QString& phoneNumber, const QString& displayName)
{
    Q_UNUSED(displayName);
    if (phoneNumber.isEmpty())
        throw ArgumentException("phone");
    _launcher.Launch(Platform::UriLauncher::PhoneUri(phoneNumber));
}

} // namespace Tovrin::Common
