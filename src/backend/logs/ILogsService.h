#pragma once

#include <memory>

#include <qcoro/qcorotask.h>

#include "backend/logs/Event.h"

namespace Tovrin::Search::Logs {

/// The search-event log: numbers, time-stamps and stamps each event with its source, keeps the
/// pending events in memory and in the stored log, and uploads them in slices.
class ILogsService
{
public:
    virtual ~ILogsService() = default;

    /// Uploads the pending events in slices until none is left or a slice fails; never fails for
    /// upload errors. Waits for the backend's start-up handshake, without starting it.
    virtual QCoro::Task<> SendLogsAsync() = 0;
    /// Stores the events not yet sent in the log's file.
    virtual QCoro::Task<> FlushAsync() = 0;
    /// Returns at once; the event is prepared and queued in the background. An error on the way
    /// (a null event among them) is reported to the logger and the event is dropped.
    virtual void ReportEvent(std::shared_ptr<Event> evnt) = 0;
};

} // namespace Tovrin::Search::Logs
