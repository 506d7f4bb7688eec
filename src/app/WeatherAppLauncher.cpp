/*
 * Decides whether the forecast opens through the weather app's address or is left to the caller,
 * who then gets false. For a missing app, a stored flag is checked and set so that later calls are
 * refused.
 */
#include "app/WeatherAppLauncher.h"

namespace Tovrin::Search::App {

WeatherAppLauncher::WeatherAppLauncher(Tovrin::App::IApplicationSettings& applicationSettings,
                                       const Tovrin::App::IApplicationsManager& applicationsManager,
                                       Tovrin::Common::ILauncher& launcher,
                                       const Common::ILocationManager& locationManager)
    : _applicationSettings(applicationSettings)
    , _applicationsManager(applicationsManager)
    , _launcher(launcher)
    , _locationManager(locationManager)
{}

bool WeatherAppLauncher::Launch()
{
    const QString key = IsWeatherAppPromotedKey.toString();
    if (!_applicationsManager.IsApplicationInstalled(Tovrin::App::TovrinApp::Weather)) {
        // A key that was never stored reads as false. With the app installed, the flag is neither
        // read nor written.
        if (_applicationSettings.GetValue<bool>(key, false))
            return false;
        _applicationSettings.SetValue<bool>(key, true);
    }
    const auto region = _locationManager.Region();
    if (!region)
        return false;
    // The region's id replaces %1, so an id of 5 gives "geoid=5".
    _launcher.Launch(WeatherAppUri.toString().arg(region->Id));
    return true;
}

} // namespace Tovrin::Search::App
