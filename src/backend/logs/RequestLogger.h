#pragma once

#include <optional>

#include <QString>

#include "backend/logs/ILogsService.h"
#include "platform/async/Clock.h"

namespace Tovrin::Search::Logs {

/// Times one request for the log: made when the request starts (which reports a
/// RequestStartedEvent), then ended once with Complete, Fail or Cancel. A cancelled request
/// records nothing more. The URL is recorded as it is requested (::Tovrin::Platform::WireAddress). Time
/// comes from the process clock.
class RequestLogger
{
public:
    RequestLogger(ILogsService& logsService, RequestType type, const QString& url);

    /// Reports success with the backend's identifiers and the time taken.
    void Complete(QString requestId, QString appRequestId);
    /// Reports failure and the time taken, without identifiers.
    void Fail();
    void Cancel();

private:
    std::int64_t StopMilliseconds();
    void ReportCompleted(RequestResult result, QString requestId, QString appRequestId);

    ILogsService& _logsService;
    RequestType _type;
    QString _url;
    Async::IClock::MonotonicTime _started;
    std::optional<Async::IClock::MonotonicTime> _stopped;
};

} // namespace Tovrin::Search::Logs
