/*
 * Collects the query parameters that describe the app, the device and the user, asking the
 * providers again on each call. GetParameters starts from GetAppAndDeviceParameters and adds the
 * uuid and the language, while SetPosition writes into a set the caller already has. Version and
 * position are formatted in the invariant culture, so regional settings cannot change their digits
 * or separators.
 */
#include "backend/common/BaseQueryBuilder.h"

#include <cmath>

#include "base/Geolocation/GeolocationUtils.h"
#include "base/Globalization/Culture.h"
#include "base/Globalization/Format.h"

namespace Tovrin::Search::Common {

namespace {

/// The scale factor to one decimal, halves to the even digit: 1.4000000953674316 gives 1.4.
double RoundScaleFactor(double scale)
{
    // nearbyint follows the current rounding mode, by default halves to even: 1.25 becomes 12.5,
    // then 12, and gives 1.2, where std::round would lead to 1.3. 1.75 gives 1.8.
    return std::nearbyint(scale * 10) / 10;
}

} // namespace

BaseQueryBuilder::BaseQueryBuilder(const App::IApplicationInfoProvider& applicationInfoProvider,
                                   const Hardware::IDeviceInfoProvider& deviceInfoProvider,
                                   const IHostProvider& hostProvider, const ILocaleProvider& localeProvider,
                                   Geolocation::ILocationProvider& locationProvider,
                                   const IUuidProvider& uuidProvider)
    : _applicationInfoProvider(applicationInfoProvider)
    , _deviceInfoProvider(deviceInfoProvider)
    , _hostProvider(hostProvider)
    , _localeProvider(localeProvider)
    , _locationProvider(locationProvider)
    , _uuidProvider(uuidProvider)
{}

Http::QueryParameters BaseQueryBuilder::GetAppAndDeviceParameters() const
{
    Http::QueryParameters parameters;
    parameters.Set(u"app_version"_qs, FormatVersion(_applicationInfoProvider.Version()));
    parameters.Set(u"app_platform"_qs, _deviceInfoProvider.Platform());
    parameters.Set(u"app_id"_qs, _applicationInfoProvider.Id());
    parameters.Set(u"pid"_qs, _deviceInfoProvider.DeviceId());
    parameters.Set(u"pid2"_qs, _deviceInfoProvider.DeviceId2());
    parameters.Set(u"scalefactor"_qs, RoundScaleFactor(_deviceInfoProvider.ScaleFactor()));
    return parameters;
}

Http::QueryParameters BaseQueryBuilder::GetParameters() const
{
    auto parameters = GetAppAndDeviceParameters();
    // A missing or empty uuid leaves the parameter out, rather than sending it without a value.
    if (const auto uuid = _uuidProvider.Uuid(); uuid && !uuid->isEmpty())
        parameters.Set(u"uuid"_qs, *uuid);
    parameters.Set(u"lang"_qs, _localeProvider.GetLocale());
    return parameters;
}

void BaseQueryBuilder::SetPosition(Http::QueryParameters& queryDictionary,
                                   const std::optional<Platform::Geoposition>& position)
{
    // Without a position that converts to a coordinate the dictionary stays as it was, so latitude
    // and longitude are set together or not at all.
    const auto coordinate = Geolocation::GeolocationUtils::ToGeoCoordinate(position);
    if (!position || !coordinate)
        return;
    queryDictionary.Set(u"lat"_qs, NormalizeTo6Decimals(coordinate->Latitude()));
    queryDictionary.Set(u"lon"_qs, NormalizeTo6Decimals(coordinate->Longitude()));
    // A position without an accuracy is sent with 0, so the parameter accompanies each position.
    queryDictionary.Set(u"location_accuracy"_qs, NormalizeTo6Decimals(position->accuracy.value_or(0)));
}

QString BaseQueryBuilder::NormalizeTo6Decimals(double value)
{
    // Six decimals are written even where the value has fewer: 55.75 gives "55.750000".
    return Globalization::Format(Globalization::Culture::Invariant(), u"{0:n6}", value);
}

QString BaseQueryBuilder::FormatVersion(const App::PackageVersion& version)
{
    // Major and minor are joined without a separator, the minor padded to at least two digits: 5.3
    // gives "503" and 5.12 gives "512". Without the padding, 5.3 would become "53" and no longer
    // compare as a number with "512" of the same major version.
    return Globalization::Format(Globalization::Culture::Invariant(), u"{0}{1:00}", version.Major,
                                 version.Minor);
}

} // namespace Tovrin::Search::Common
