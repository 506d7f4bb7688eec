#include "app/ViewModels/StatLogger.h"

#include "app/Container.h"
#include "backend/logs/ILogsService.h"

namespace Tovrin::Search::App::ViewModels {

void StatLogger::ReportEvent(std::shared_ptr<Logs::Event> evnt)
{
    // Resolved at each report rather than once, so that the log is the one of the container that
    // is initialized now; the singleton's lookup is cheap.
    Container::Get<Logs::ILogsService>()->ReportEvent(std::move(evnt));
}

} // namespace Tovrin::Search::App::ViewModels
