/*
 * Supplies a user agent that is fixed at construction and returned unchanged from then on.
 */
#pragma once

#include "base/App/IApplicationInfoProvider.h"
#include "base/Hardware/IDeviceInfoProvider.h"
#include "base/Http/IUserAgentProvider.h"

namespace Tovrin::Search::App {

/// "TovrinSearch/<version> (<system> <system version>; <manufacturer>; <model>)", made once.
class UserAgentProvider final : public Http::IUserAgentProvider
{
public:
    // Both providers are used only during construction and not kept, so they need not outlive this
    // object.
    UserAgentProvider(const Tovrin::App::IApplicationInfoProvider& applicationInfoProvider,
                      const Hardware::IDeviceInfoProvider& deviceInfoProvider);

    QString GetUserAgent() const override { return _userAgent; }

private:
    QString _userAgent;
};

} // namespace Tovrin::Search::App
