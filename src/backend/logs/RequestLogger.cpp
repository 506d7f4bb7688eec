#include "backend/logs/RequestLogger.h"

#include <chrono>

#include "platform/HttpClient.h"

namespace Tovrin::Search::Logs {

RequestLogger::RequestLogger(ILogsService& logsService, RequestType type, const QString& url)
    : _logsService(logsService)
    , _type(type)
    // As requested: the client sends the built URL with only the characters that may not stand
    // in a URI escaped.
    , _url(QString::fromLatin1(::Tovrin::Platform::WireAddress::Escape(url)))
{
    auto started = std::make_shared<RequestStartedEvent>();
    started->RequestType = _type;
    started->Url = _url;
    _logsService.ReportEvent(std::move(started));
    _started = Async::CurrentClock().Monotonic();
}

void RequestLogger::Complete(QString requestId, QString appRequestId)
{
    ReportCompleted(RequestResult::SUCCEEDED, std::move(requestId), std::move(appRequestId));
}

void RequestLogger::Fail()
{
    ReportCompleted(RequestResult::FAILED, {}, {});
}

void RequestLogger::Cancel()
{
    StopMilliseconds();
}

std::int64_t RequestLogger::StopMilliseconds()
{
    if (!_stopped)
        _stopped = Async::CurrentClock().Monotonic();
    return std::chrono::duration_cast<std::chrono::milliseconds>(*_stopped - _started).count();
}

void RequestLogger::ReportCompleted(RequestResult result, QString requestId, QString appRequestId)
{
    auto completed = std::make_shared<RequestCompletedEvent>();
    completed->DurationInMs = StopMilliseconds();
    completed->RequestType = _type;
    completed->Result = result;
    completed->RequestId = std::move(requestId);
    completed->AppRequestId = std::move(appRequestId);
    completed->Url = _url;
    _logsService.ReportEvent(std::move(completed));
}

} // namespace Tovrin::Search::Logs
