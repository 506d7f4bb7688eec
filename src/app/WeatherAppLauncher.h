#pragma once

#include "backend/common/ILocationManager.h"
#include "base/App/IApplicationSettings.h"
#include "base/App/IApplicationsManager.h"
#include "base/Common/ILauncher.h"

namespace Tovrin::Search::App {

/// Opens the maker's weather app at the forecast of the user's region. Where the app is
/// missing, the launcher offers its store page once; after that the caller opens the web link.
class WeatherAppLauncher
{
public:
    static constexpr QStringView IsWeatherAppPromotedKey = u"IsWeatherAppPromoted";
    static constexpr QStringView WeatherAppUri = u"tovrin.weather:forecast?geoid=%1";

    WeatherAppLauncher(Tovrin::App::IApplicationSettings& applicationSettings,
                       const Tovrin::App::IApplicationsManager& applicationsManager,
                       Tovrin::Common::ILauncher& launcher, const Common::ILocationManager& locationManager);

    /// True when the weather app's address went to the launcher.
    bool Launch();

private:
    Tovrin::App::IApplicationSettings& _applicationSettings;
    const Tovrin::App::IApplicationsManager& _applicationsManager;
    Tovrin::Common::ILauncher& _launcher;
    const Common::ILocationManager& _locationManager;
};

} // namespace Tovrin::Search::App
