#include "base/Common/Launcher.h"

#include "base/Common/Logger.h"
#include "base/Common/UriUtils.h"

namespace Tovrin::Common {

void Launcher::Launch(const QString& uri)
{
    const auto absolute = UriUtils::ToAbsoluteUri(uri);
    const auto result = absolute ? _launcher.Launch(*absolute) : Platform::LaunchResult::InvalidUri;
    if (result == Platform::LaunchResult::InvalidUri || result == Platform::LaunchResult::Refused)
        Logger::SendError(u"Invalid URI"_qs);
}

} // namespace Tovrin::Common
