#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include "analytics/IQueryBuilder.h"
#include "analytics/ITessavoClient.h"
#include "analytics/Interface/IConfigRepository.h"
#include "analytics/Platform/HttpClientFactory.h"
#include "analytics/Platform/IDevicePropertiesProvider.h"

namespace Tovrin::Tessavo {

/// An answer of the analytics service with a failing status; the message is its body.
class TessavoWebException : public std::runtime_error
{
public:
    TessavoWebException(int status, const std::string& message)
        : std::runtime_error(message)
        , _status(status)
    {}
    int Status() const noexcept { return _status; }

private:
    int _status;
};

/// The analytics service's client: the start-up request and the report posts, each with up to
/// three attempts. Runs on the service's worker, one call at a time.
class V100Client final : public ITessavoClient
{
public:
    static constexpr auto SdkName = "example.tovrin.tessavo";
    static constexpr auto SdkVersion = "2.2";
    static constexpr int RepeatCount = 3;
    static constexpr qsizetype MaxMessageSize = 262144;

    V100Client(IQueryBuilder& queryBuilder, Interface::IConfigRepository& configRepository,
               const DTO::IStartupSerializer& startupSerializer,
               Platform::IDevicePropertiesProvider& devicePropertiesProvider,
               Platform::IHttpClientFactory& httpClientFactory);

    QCoro::Task<std::optional<StartupResult>> StartupAsync(Async::CancellationToken token) override;
    /// A pass ends at the first request that is not taken; a request that gets no answer at all
    /// (no network: HttpException with status 0) or is cancelled ends the pass too, with what was
    /// taken before it.
    QCoro::Task<ReportResult> TryReportAsync(std::vector<DTO::ReportMessage::Session> sessions,
                                             DTO::SessionIdMap sessionIDsToRequestParameters,
                                             Async::CancellationToken token) override;

    QCoro::Task<StartupResult> GetStartupAsync(QUrl address, Async::CancellationToken token);
    /// Status 200 only; anything else is TessavoWebException("HTTP request failed (N)").
    /// The server's clock comes from the answer's Date header.
    StartupResult ReadStartupResponse(const Tovrin::Platform::HttpResponse& response) const;

    /// True when the service took the message (200, or 400: a report it will never take).
    QCoro::Task<bool> TrySendAsync(QByteArray encodedMessage, QUrl reportUri, Async::CancellationToken token);
    /// One POST of the gzip-compressed message; 400 and above are TessavoWebException.
    QCoro::Task<int> PostReportAsync(QUrl uri, QByteArray encodedMessage, Async::CancellationToken token);
    /// A gzip member (window bits 31, default level, memory level 8, default strategy).
    static QByteArray WriteReportMessage(const QByteArray& encodedMessage);
    /// A new client with the SDK's user agent.
    QCoro::Task<std::unique_ptr<Tovrin::Platform::IHttpClient>> GetHttpClientAsync();
    /// "<SdkName>/2.2 (<manufacturer> <model>; <platform> <os version>)", control characters removed.
    QCoro::Task<QString> GetUserAgentStringAsync();

private:
    IQueryBuilder& _queryBuilder;
    Interface::IConfigRepository& _configRepository;
    const DTO::IStartupSerializer& _startupSerializer;
    Platform::IDevicePropertiesProvider& _devicePropertiesProvider;
    Platform::IHttpClientFactory& _httpClientFactory;
    /// The wait between two attempts, on the process clock.
    const std::chrono::milliseconds _repeatInterval = std::chrono::seconds(5);
    std::optional<Platform::DeviceProperties> _deviceProperties;
};

} // namespace Tovrin::Tessavo
