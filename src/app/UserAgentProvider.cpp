/*
 * Builds the whole user agent text in the constructor from the application's and the device's
 * facts, so later requests only read it.
 */
#include "app/UserAgentProvider.h"

namespace Tovrin::Search::App {

UserAgentProvider::UserAgentProvider(const Tovrin::App::IApplicationInfoProvider& applicationInfoProvider,
                                     const Hardware::IDeviceInfoProvider& deviceInfoProvider)
{
    const auto version = applicationInfoProvider.Version();
    const QString versionText = QStringLiteral("%1.%2.%3.%4")
                                    .arg(version.Major)
                                    .arg(version.Minor)
                                    .arg(version.Build)
                                    .arg(version.Revision);
    const QString system =
        QStringLiteral("%1 %2").arg(deviceInfoProvider.OsFamily(), deviceInfoProvider.OsVersion());
    // One arg call with four strings fills the places in a single pass, so a "%1" inside a model
    // name is not taken for a place.
    _userAgent = QStringLiteral("TovrinSearch/%1 (%2; %3; %4)")
                     .arg(versionText, system, deviceInfoProvider.Manufacturer(), deviceInfoProvider.Model());
}

} // namespace Tovrin::Search::App
