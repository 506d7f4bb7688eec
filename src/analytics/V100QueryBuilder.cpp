#include "analytics/V100QueryBuilder.h"

#include "analytics/Common/Texts.h"
#include "analytics/TessavoExceptions.h"

namespace Tovrin::Tessavo {
namespace {

QString Decimal(std::uint64_t value)
{
    return QString::number(value);
}

QString Dotted(const QVersionNumber& version)
{
    return version.toString();
}

/// A query text joined to an absolute address: its scheme, host and port, the query's own path.
QUrl Resolve(const QUrl& base, const QString& relative)
{
    return base.resolved(QUrl(relative, QUrl::TolerantMode));
}

} // namespace

V100QueryBuilder::V100QueryBuilder(ITessavoHostProvider& tessavoHostProvider,
                                   Interface::IConfigRepository& configRepository,
                                   Manifest::IProductInfoProvider& productInfoProvider,
                                   IApiKeyProvider& apiKeyProvider,
                                   Platform::IDevicePropertiesProvider& devicePropertiesProvider,
                                   Interface::ILocaleProvider& localeProvider)
    : _tessavoHostProvider(tessavoHostProvider)
    , _configRepository(configRepository)
    , _productInfoProvider(productInfoProvider)
    , _apiKeyProvider(apiKeyProvider)
    , _devicePropertiesProvider(devicePropertiesProvider)
    , _localeProvider(localeProvider)
{}

QCoro::Task<Manifest::ProductInfo> V100QueryBuilder::GetProductInfoAsync()
{
    if (!_productInfo)
        _productInfo = co_await _productInfoProvider.GetProductInfoAsync();
    co_return Manifest::ProductInfo(*_productInfo); // a copy: the cache stays
}

QCoro::Task<Platform::DeviceProperties> V100QueryBuilder::GetDevicePropertiesAsync()
{
    if (!_deviceProperties)
        _deviceProperties = co_await _devicePropertiesProvider.GetDevicePropertiesAsync();
    co_return Platform::DeviceProperties(*_deviceProperties);
}

QCoro::Task<QString> V100QueryBuilder::GetServerIndependentRequestParametersAsync()
{
    const Manifest::ProductInfo product = co_await GetProductInfoAsync();
    const Platform::DeviceProperties device = co_await GetDevicePropertiesAsync();
    const DL::Config config = co_await _configRepository.GetConfigAsync();

    QString versionName = Dotted(product.Version);
    std::optional<QString> buildNumber;
    if (config.CustomAppVersion && !config.CustomAppVersion->isEmpty()) {
        // A version text that does not parse still names the version; it only has no build.
        versionName = *config.CustomAppVersion;
        const auto custom = Common::ParseVersion(versionName);
        if (custom && custom->segmentCount() > 2)
            buildNumber = Decimal(static_cast<std::uint64_t>(custom->segmentAt(2)));
    } else if (product.Version.segmentCount() > 2) {
        buildNumber = Decimal(static_cast<std::uint64_t>(product.Version.segmentAt(2)));
    }

    co_return ToRequestParameters(
        QString(),
        {
            {QStringLiteral("deviceid"), device.DeviceId},
            {QStringLiteral("app_platform"), device.OSPlatform},
            {QStringLiteral("app_version_name"), versionName},
            {QStringLiteral("app_build_number"), buildNumber},
            {QStringLiteral("analytics_sdk_version"),
             Common::VersionStringAdapter::ToStartupString(QVersionNumber::fromString(SdkVersion))},
            {QStringLiteral("client_analytics_sdk_version"), QStringLiteral("6")},
            {QStringLiteral("api_key_128"), _apiKeyProvider.GetApiKey()},
            {QStringLiteral("app_id"), product.ProductId},
            {QStringLiteral("manufacturer"), device.DeviceManufacturer},
            {QStringLiteral("model"), device.DeviceName},
            {QStringLiteral("os_version"), Dotted(device.OSVersion)},
            {QStringLiteral("screen_width"), Decimal(device.ScreenWidth)},
            {QStringLiteral("screen_height"), Decimal(device.ScreenHeight)},
            {QStringLiteral("screen_dpi"), Decimal(device.Dpi)},
            {QStringLiteral("scalefactor"), QString::number(static_cast<double>(device.ScaleFactor), 'g', 7)},
            {QStringLiteral("locale"), _localeProvider.GetLocale()},
            {QStringLiteral("device_type"), GetDeviceTypeName(device.GetDeviceType())},
            {QStringLiteral("ver"), Decimal(TessavoProtocolVersion)},
            {QStringLiteral("app_framework"), QString::fromLatin1(DefaultAppFramework)},
        });
}

QCoro::Task<QUrl> V100QueryBuilder::GetReportUriAsync()
{
    QString parameters = co_await GetServerIndependentRequestParametersAsync();
    co_return co_await GetReportUriAsyncForServerIndependentRequestParameters(std::move(parameters));
}

QCoro::Task<QUrl> V100QueryBuilder::GetReportUriAsyncForServerIndependentRequestParameters(
    QString serverIndependentRequestParameters)
{
    const DL::Config config = co_await _configRepository.GetConfigAsync();
    // Only an absolute http or https address counts as a report host.
    const auto base = Common::ParseWebAddress(config.ReportUrl);
    if (!base)
        throw TessavoConfigException();
    QString relative =
        ToRequestParameters(QStringLiteral("/report?"), {{QStringLiteral("uuid"), config.UUID}});
    if (!serverIndependentRequestParameters.isEmpty())
        relative += QLatin1Char('&') + serverIndependentRequestParameters;
    co_return Resolve(*base, relative);
}

QCoro::Task<QUrl> V100QueryBuilder::GetStartupUriAsync()
{
    const Manifest::ProductInfo product = co_await GetProductInfoAsync();
    const Platform::DeviceProperties device = co_await GetDevicePropertiesAsync();
    const DL::Config config = co_await _configRepository.GetConfigAsync();

    Parameters pairs{
        {QStringLiteral("deviceid"), device.DeviceId},
        {QStringLiteral("protocol_version"), Decimal(StartupProtocolVersion)},
        {QStringLiteral("locale"), _localeProvider.GetLocale()},
        {QStringLiteral("app_platform"), device.StartupPlatform},
        {QStringLiteral("analytics_sdk_version"),
         Common::VersionStringAdapter::ToStartupString(QVersionNumber::fromString(SdkVersion))},
        {QStringLiteral("analytics_sdk_version_name"), QString::fromLatin1(SdkVersion)},
        {QStringLiteral("manufacturer"), device.DeviceManufacturer},
        {QStringLiteral("model"), device.DeviceName},
        {QStringLiteral("os_version"), Dotted(device.OSVersion)},
        {QStringLiteral("screen_width"), Decimal(device.ScreenWidth)},
        {QStringLiteral("screen_height"), Decimal(device.ScreenHeight)},
        {QStringLiteral("app_id"), product.ProductId},
    };
    if (!Common::IsBlank(config.UUID))
        pairs.emplace_back(QStringLiteral("uuid"), config.UUID);

    // A custom start-up address that is not absolute http or https counts as absent.
    const auto custom = Common::ParseWebAddress(config.CustomStartupUrl);
    const QUrl base = custom ? *custom : _tessavoHostProvider.GetStartupBaseUri();
    co_return Resolve(
        base,
        ToRequestParameters(QStringLiteral("/analytics/startup?protocol_version=2&query_hosts=1&"), pairs));
}

QString V100QueryBuilder::ToRequestParameters(const QString& prefix, const Parameters& parameters)
{
    QString text = prefix;
    bool any = false;
    for (const auto& [key, value] : parameters) {
        if (!value || Common::IsBlank(value))
            continue;
        text +=
            key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(*value)) + QLatin1Char('&');
        any = true;
    }
    if (any)
        text.chop(1);
    return text;
}

std::optional<QString> V100QueryBuilder::GetDeviceTypeName(Platform::DeviceType type)
{
    switch (static_cast<int>(type)) {
    case 1:
        return QStringLiteral("phone");
    case 2:
        return QStringLiteral("tablet");
    case 3:
        return QStringLiteral("phablet");
    case 4:
        return QStringLiteral("tv");
    case 5:
        return QStringLiteral("desktop");
    default:
        return std::nullopt;
    }
}

QString Common::VersionStringAdapter::ToStartupString(const QVersionNumber& version)
{
    const QString minor = QStringLiteral("%1").arg(version.minorVersion(), 2, 10, QLatin1Char('0'));
    return QString::number(version.majorVersion()) + minor.left(2);
}

} // namespace Tovrin::Tessavo
