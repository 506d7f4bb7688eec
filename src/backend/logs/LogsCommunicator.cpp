#include "backend/logs/LogsCommunicator.h"

#include "base/Common/Crc32.h"
#include "platform/async/RunOnPool.h"

namespace Tovrin::Search::Logs {

LogsCommunicator::LogsCommunicator(
    Http::ICounter& counter, const Http::INetworkInformationProvider& networkInformationProvider,
    std::shared_ptr<const Serialization::IDeserializer<LogsResponse>> serializer,
    Http::IQueryBuilder<LogsData>& queryBuilder, const Http::IUserAgentProvider& userAgentProvider,
    const App::IApplicationInfoProvider& applicationInfoProvider,
    const Hardware::IDeviceInfoProvider& deviceInfoProvider,
    std::shared_ptr<const ILogsSerializer> logsSerializer, const Common::IUuidProvider& uuidProvider,
    std::unique_ptr<Tovrin::Platform::IHttpClient> client)
    : HttpCommunicator(counter, networkInformationProvider, std::move(serializer), queryBuilder,
                       userAgentProvider, std::move(client))
    , _applicationInfoProvider(applicationInfoProvider)
    , _deviceInfoProvider(deviceInfoProvider)
    , _logsSerializer(std::move(logsSerializer))
    , _uuidProvider(uuidProvider)
{
    if (!_logsSerializer)
        throw ArgumentNullException("logsSerializer");
}

QString LogsCommunicator::FormatVersion(const App::PackageVersion& version)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(version.Major)
        .arg(version.Minor)
        .arg(version.Build)
        .arg(version.Revision);
}

QCoro::Task<std::optional<Tovrin::Platform::HttpContent>>
LogsCommunicator::CreateContentAsync(LogsData parameters, Async::CancellationToken token)
{
    if (parameters.Events.empty())
        co_return std::nullopt;

    Tovrin::Platform::MultipartForm form;
    form.AddText(QStringLiteral("logs_slice_version"), QString::number(LogsSliceVersion));
    form.AddText(QStringLiteral("app_platform"), _deviceInfoProvider.Platform());
    form.AddText(QStringLiteral("app_id"), _applicationInfoProvider.Id());
    form.AddText(QStringLiteral("app_version"), FormatVersion(_applicationInfoProvider.Version()));
    form.AddText(QStringLiteral("pid"), _deviceInfoProvider.DeviceId());
    form.AddText(QStringLiteral("pid2"), _deviceInfoProvider.DeviceId2());
    if (const auto uuid = _uuidProvider.Uuid(); uuid && !uuid->isNull())
        form.AddText(QStringLiteral("uuid"), *uuid);

    const QByteArray slice = co_await Async::RunOnPool(
        [serializer = _logsSerializer, data = std::move(parameters)] { return serializer->Serialize(data); },
        token);
    form.AddText(QStringLiteral("log_crc"),
                 QString::number(Tovrin::Common::Crc32::GetValue(QByteArrayView(slice))));
    form.AddBytes(QStringLiteral("logs"), slice);
    co_return form.ToContent();
}

} // namespace Tovrin::Search::Logs
