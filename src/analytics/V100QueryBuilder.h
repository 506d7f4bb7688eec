#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QVersionNumber>

#include "analytics/IApiKeyProvider.h"
#include "analytics/IQueryBuilder.h"
#include "analytics/ITessavoHostProvider.h"
#include "analytics/Interface/IConfigRepository.h"
#include "analytics/Interface/ILocaleProvider.h"
#include "analytics/Manifest/ProductInfo.h"
#include "analytics/Platform/IDevicePropertiesProvider.h"

namespace Tovrin::Tessavo {

/// Builds the start-up and report addresses. The product and device facts are fetched once and
/// kept; the state record, key and locale are read anew on every call.
class V100QueryBuilder final : public IQueryBuilder
{
public:
    static constexpr auto DefaultAppFramework = "native";
    static constexpr std::uint32_t TessavoProtocolVersion = 1;
    static constexpr std::uint32_t StartupProtocolVersion = 2;
    static constexpr auto SdkVersion = "2.2";

    /// Ordered pairs of a query; an absent or blank value leaves its pair out.
    using Parameters = std::vector<std::pair<QString, std::optional<QString>>>;

    V100QueryBuilder(ITessavoHostProvider& tessavoHostProvider,
                     Interface::IConfigRepository& configRepository,
                     Manifest::IProductInfoProvider& productInfoProvider, IApiKeyProvider& apiKeyProvider,
                     Platform::IDevicePropertiesProvider& devicePropertiesProvider,
                     Interface::ILocaleProvider& localeProvider);

    QCoro::Task<QUrl> GetStartupUriAsync() override;
    QCoro::Task<QUrl> GetReportUriAsync() override;
    QCoro::Task<QUrl> GetReportUriAsyncForServerIndependentRequestParameters(
        QString serverIndependentRequestParameters) override;
    QCoro::Task<QString> GetServerIndependentRequestParametersAsync() override;

    QCoro::Task<Platform::DeviceProperties> GetDevicePropertiesAsync();

    /// The prefix, then "key=value" pairs joined by "&"; values are percent-encoded as query
    /// components so that "&", "=", "#" or a blank stay inside their own value.
    static QString ToRequestParameters(const QString& prefix, const Parameters& parameters);
    /// 1 "phone", 2 "tablet", 3 "phablet", 4 "tv", 5 "desktop"; no name for any other code.
    static std::optional<QString> GetDeviceTypeName(Platform::DeviceType type);

private:
    QCoro::Task<Manifest::ProductInfo> GetProductInfoAsync();

    ITessavoHostProvider& _tessavoHostProvider;
    Interface::IConfigRepository& _configRepository;
    Manifest::IProductInfoProvider& _productInfoProvider;
    IApiKeyProvider& _apiKeyProvider;
    Platform::IDevicePropertiesProvider& _devicePropertiesProvider;
    Interface::ILocaleProvider& _localeProvider;
    std::optional<Manifest::ProductInfo> _productInfo;
    std::optional<Platform::DeviceProperties> _deviceProperties;
};

namespace Common::VersionStringAdapter {

/// The major number, then the minor one's first two digits with at least two: 2.2 is "202",
/// 3.15 "315", 1.123 "112".
QString ToStartupString(const QVersionNumber& version);

} // namespace Common::VersionStringAdapter
} // namespace Tovrin::Tessavo
