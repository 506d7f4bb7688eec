/*
 * Backs the about page: the constructor fixes the version text, and the actions pass on to the
 * launcher, the store launcher or the navigation service. The relay commands declared in the class
 * call these methods. The feedback query is put together at each call, so it carries the language
 * and identifier of that moment.
 */
#include "app/ViewModels/About/AboutViewModel.h"

#include <QDate>
#include <QDateTime>

#include "app/Resources/AboutStrings.h"
#include "app/Resources/Resources.h"
#include "base/Globalization/Format.h"
#include "base/Http/HttpUtils.h"

namespace Tovrin::Search::App::ViewModels {

namespace {

// Build 366 gives 1 January 2001, as 2000 was a leap year. Major, minor and the date are passed to
// the format in that order, so the catalogue's text must count its places the same way.
QString VersionText(const Tovrin::App::PackageVersion& version)
{
    // The build number counts the days since 1 January 2000.
    const QDateTime built(QDate(2000, 1, 1).addDays(version.Build), QTime(0, 0));
    return Globalization::Format(Globalization::Culture::Current(), Resources::AboutStrings::VersionFormat(),
                                 version.Major, version.Minor, built);
}

} // namespace

// The services are kept as references and must outlive the view model; the version text alone is
// computed here and not refreshed.
AboutViewModel::AboutViewModel(Tovrin::App::IApplicationInfoProvider& applicationInfoProvider,
                               Hardware::IDeviceInfoProvider& deviceInfoProvider,
                               Tovrin::Common::ILauncher& launcher, Common::ILocaleProvider& localeProvider,
                               Tovrin::App::IStoreLauncher& storeLauncher,
                               Common::IUuidProvider& uuidProvider,
                               Mvvm::NavigationService& navigationService)
    : _applicationInfoProvider(applicationInfoProvider)
    , _deviceInfoProvider(deviceInfoProvider)
    , _launcher(launcher)
    , _localeProvider(localeProvider)
    , _storeLauncher(storeLauncher)
    , _uuidProvider(uuidProvider)
    , _navigationService(navigationService)
    , _version(VersionText(applicationInfoProvider.Version()))
{}

Http::QueryParameters AboutViewModel::FeedbackParameters() const
{
    const auto version = _applicationInfoProvider.Version();
    // Stays empty while no identifier is known, which marks the value as absent rather than as an
    // empty text.
    std::optional<Http::QueryValue> uuid;
    if (const auto value = _uuidProvider.Uuid())
        uuid = *value;
    // The keys belong to the form that receives them, and the id's number recurs in the prefix of
    // the field keys, so these must be kept in step.
    return {
        {u"id"_qs, u"3221"_qs},
        {u"iframe"_qs, u"1"_qs},
        {u"theme"_qs, u"support"_qs},
        {u"media-type"_qs, u"mobile"_qs},
        {u"lang"_qs, _localeProvider.GetLanguageId()},
        {u"form3221-app_name"_qs, Resources::Resources::AppName()},
        {u"form3221-app_version"_qs, QStringLiteral("%1.%2").arg(version.Major).arg(version.Minor)},
        // The form's own key ends in a blank.
        {u"form3221-app_build_number "_qs, QString::number(version.Build)},
        {u"form3221-device_manufacturer"_qs, _deviceInfoProvider.Manufacturer()},
        {u"form3221-device_model"_qs, _deviceInfoProvider.Model()},
        {u"form3221-device_os"_qs,
         QStringLiteral("%1 %2").arg(_deviceInfoProvider.OsFamily(), _deviceInfoProvider.OsVersion())},
        {u"form3221-uuid"_qs, uuid},
    };
}

void AboutViewModel::Feedback()
{
    // The address comes from the catalogue and can differ by language; the parameters are turned
    // into a query string and appended to it.
    _launcher.Launch(Resources::AboutStrings::FeedbackUrl() +
                     Http::HttpUtils::ToQueryString(FeedbackParameters(), u"?"_qs));
}

void AboutViewModel::ShowLicense()
{
    _launcher.Launch(Resources::AboutStrings::LicenseUrl());
}

void AboutViewModel::Review()
{
    _storeLauncher.ReviewApp();
}

void AboutViewModel::ShowApplications()
{
    _storeLauncher.ShowPublisherApps();
}

// Called directly from QML as an invokable, unlike the page's other actions, which go through
// commands.
void AboutViewModel::goBack()
{
    _navigationService.GoBack();
}

} // namespace Tovrin::Search::App::ViewModels
