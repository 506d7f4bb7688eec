#include "analytics/V100Client.h"

#include <zlib.h>

#include <QLocale>
#include <QTimeZone>

#include "analytics/SessionsSplitter.h"
#include "platform/Errors.h"
#include "platform/async/Delay.h"

namespace Tovrin::Tessavo {

V100Client::V100Client(IQueryBuilder& queryBuilder, Interface::IConfigRepository& configRepository,
                       const DTO::IStartupSerializer& startupSerializer,
                       Platform::IDevicePropertiesProvider& devicePropertiesProvider,
                       Platform::IHttpClientFactory& httpClientFactory)
    : _queryBuilder(queryBuilder)
    , _configRepository(configRepository)
    , _startupSerializer(startupSerializer)
    , _devicePropertiesProvider(devicePropertiesProvider)
    , _httpClientFactory(httpClientFactory)
{}

QCoro::Task<std::optional<StartupResult>> V100Client::StartupAsync(Async::CancellationToken token)
{
    const QUrl address = co_await _queryBuilder.GetStartupUriAsync();
    for (int attempt = 0; attempt < RepeatCount;) {
        try {
            co_return co_await GetStartupAsync(address, token);
        } catch (const OperationCanceledException&) {
            co_return std::nullopt;
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
            // A network failure, a failing status or an unreadable answer: try again.
        }
        if (token.IsCancellationRequested())
            co_return std::nullopt;
        if (++attempt < RepeatCount) {
            try {
                co_await Async::Delay(_repeatInterval, token);
            } catch (const OperationCanceledException&) {
                co_return std::nullopt;
            }
        }
    }
    co_return std::nullopt;
}

QCoro::Task<StartupResult> V100Client::GetStartupAsync(QUrl address, Async::CancellationToken token)
{
    auto client = co_await GetHttpClientAsync();
    Tovrin::Platform::HttpRequest request;
    request.url = std::move(address);
    const auto response = co_await client->SendAsync(std::move(request), token);
    co_return ReadStartupResponse(response);
}

StartupResult V100Client::ReadStartupResponse(const Tovrin::Platform::HttpResponse& response) const
{
    if (response.status != 200)
        throw TessavoWebException(response.status,
                                  "HTTP request failed (" + std::to_string(response.status) + ")");
    const DTO::StartupResponse read = _startupSerializer.Deserialize(response.body);
    StartupResult result{read.UUID, read.ReportUrl, read.CheckUpdatesUrl, std::nullopt};
    if (const auto date = response.Header("Date")) {
        // An HTTP date such as "Tue, 29 Dec 2026 05:10:42 GMT"; one that does not parse is ignored.
        const QString text = QString::fromLatin1(date->trimmed());
        QDateTime serverTime =
            QLocale::c().toDateTime(text, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
        serverTime.setTimeZone(QTimeZone::utc());
        if (!serverTime.isValid())
            serverTime = QDateTime::fromString(text, Qt::RFC2822Date);
        if (serverTime.isValid())
            result.ServerDateTime = serverTime.toUTC();
    }
    return result;
}

QCoro::Task<ReportResult> V100Client::TryReportAsync(std::vector<DTO::ReportMessage::Session> sessions,
                                                     DTO::SessionIdMap sessionIDsToRequestParameters,
                                                     Async::CancellationToken token)
{
    SessionsSplitter splitter(_queryBuilder, _configRepository, MaxMessageSize);
    const auto requests =
        co_await splitter.PerformSplit(std::move(sessions), std::move(sessionIDsToRequestParameters));

    const SessionsSplitter::Request* lastDone = nullptr;
    for (const auto& request : requests) {
        bool done = false;
        try {
            done = co_await TrySendAsync(request.encodedMessage, request.uri, token);
        } catch (const Tovrin::Platform::HttpException& e) {
            if (e.Status() != 0)
                throw;
            // No answer at all: this pass ends, and what was taken is still reported as sent.
        } catch (const OperationCanceledException&) { // NOLINT(bugprone-empty-catch): the pass ends
        }
        if (!done)
            break;
        lastDone = &request;
    }

    if (!lastDone)
        co_return ReportResult{};
    const auto& session = lastDone->sessions.back();
    co_return ReportResult{true, session.Id, session.Events.empty() ? 0 : session.Events.back().Number};
}

QCoro::Task<bool> V100Client::TrySendAsync(QByteArray encodedMessage, QUrl reportUri,
                                           Async::CancellationToken token)
{
    for (int attempt = 0; attempt < RepeatCount;) {
        if (token.IsCancellationRequested())
            co_return false;
        try {
            const int status = co_await PostReportAsync(reportUri, encodedMessage, token);
            if (status == 200)
                co_return true;
        } catch (const TessavoWebException& e) {
            if (e.Status() == 400)
                co_return true;
        }
        if (++attempt < RepeatCount)
            co_await Async::Delay(_repeatInterval, token);
    }
    co_return false;
}

QCoro::Task<int> V100Client::PostReportAsync(QUrl uri, QByteArray encodedMessage,
                                             Async::CancellationToken token)
{
    auto client = co_await GetHttpClientAsync();
    Tovrin::Platform::HttpRequest request;
    request.method = Tovrin::Platform::HttpMethod::Post;
    request.url = std::move(uri);
    // No content type: the service knows the body by its address.
    request.content =
        Tovrin::Platform::HttpContent{WriteReportMessage(encodedMessage),
                                      {{QByteArrayLiteral("Content-Encoding"), QByteArrayLiteral("gzip")}}};
    const auto response = co_await client->SendAsync(std::move(request), token);
    if (response.status >= 400)
        throw TessavoWebException(response.status, response.body.toStdString());
    co_return response.status;
}

QByteArray V100Client::WriteReportMessage(const QByteArray& encodedMessage)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("The compressor could not start");
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(encodedMessage.size()))),
                   Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(encodedMessage.constData()));
    stream.avail_in = static_cast<uInt>(encodedMessage.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("The report could not be compressed");
    return out;
}

QCoro::Task<std::unique_ptr<Tovrin::Platform::IHttpClient>> V100Client::GetHttpClientAsync()
{
    auto client = _httpClientFactory.Create();
    client->TrySetUserAgent(co_await GetUserAgentStringAsync());
    co_return client;
}

QCoro::Task<QString> V100Client::GetUserAgentStringAsync()
{
    if (!_deviceProperties)
        _deviceProperties = co_await _devicePropertiesProvider.GetDevicePropertiesAsync();
    const auto& device = *_deviceProperties;
    QString agent =
        QStringLiteral("%1/%2 (%3 %4; %5 %6)")
            .arg(QString::fromLatin1(SdkName), QString::fromLatin1(SdkVersion), device.DeviceManufacturer,
                 device.DeviceName, device.OSPlatform, device.OSVersion.toString());
    // A control character would end or split the header line.
    agent.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    co_return agent;
}

} // namespace Tovrin::Tessavo
