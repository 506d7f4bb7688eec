#pragma once

#include <memory>

#include "backend/common/IUuidProvider.h"
#include "backend/logs/Event.h"
#include "backend/logs/LogsSerializer.h"
#include "base/App/IApplicationInfoProvider.h"
#include "base/Hardware/IDeviceInfoProvider.h"
#include "base/Http/HttpCommunicator.h"

namespace Tovrin::Search::Logs {

/// Posts one slice as a multipart form: the client's identifiers, the CRC-32 of the encrypted
/// slice and the slice itself. Any success status counts as accepted.
class LogsCommunicator final : public Http::HttpCommunicator<LogsData, LogsResponse>
{
public:
    LogsCommunicator(Http::ICounter& counter,
                     const Http::INetworkInformationProvider& networkInformationProvider,
                     std::shared_ptr<const Serialization::IDeserializer<LogsResponse>> serializer,
                     Http::IQueryBuilder<LogsData>& queryBuilder,
                     const Http::IUserAgentProvider& userAgentProvider,
                     const Tovrin::App::IApplicationInfoProvider& applicationInfoProvider,
                     const Hardware::IDeviceInfoProvider& deviceInfoProvider,
                     std::shared_ptr<const ILogsSerializer> logsSerializer,
                     const Common::IUuidProvider& uuidProvider,
                     std::unique_ptr<Tovrin::Platform::IHttpClient> client =
                         std::make_unique<Tovrin::Platform::HttpClient>());

    /// The version of the slice format.
    static constexpr int LogsSliceVersion = 5;

    /// "major.minor.build.revision".
    static QString FormatVersion(const Tovrin::App::PackageVersion& version);

protected:
    /// No events give no body. The slice is serialised and encrypted on the thread pool.
    QCoro::Task<std::optional<Tovrin::Platform::HttpContent>>
    CreateContentAsync(LogsData parameters, Async::CancellationToken token) override;

private:
    const Tovrin::App::IApplicationInfoProvider& _applicationInfoProvider;
    const Hardware::IDeviceInfoProvider& _deviceInfoProvider;
    std::shared_ptr<const ILogsSerializer> _logsSerializer;
    const Common::IUuidProvider& _uuidProvider;
};

} // namespace Tovrin::Search::Logs
