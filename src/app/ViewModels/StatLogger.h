#pragma once

#include <memory>

#include "backend/logs/Event.h"

namespace Tovrin::Search::App::ViewModels {

/// How view models record suggestion and viewport events in the search log: through the
/// ILogsService of the app's container.
class StatLogger
{
public:
    StatLogger() = delete;

    /// Hands the event to the search log, which never throws and never waits. Before the
    /// container is initialized this is InvalidOperationException, like any use of it.
    static void ReportEvent(std::shared_ptr<Logs::Event> evnt);
};

} // namespace Tovrin::Search::App::ViewModels
