#pragma once

#include "backend/startup/Dto/StartupResponse.h"
#include "backend/startup/StartupModel.h"

namespace Tovrin::Search::Startup {

class StartupAdapter
{
public:
    StartupAdapter() = delete;

    /// Copies an answer into the model, stamped with the current time: partner identifier, text,
    /// the hosts whose type names a HostType (ignoring case; a later host of a type wins) and the
    /// enabled services in answer order.
    static void Update(StartupModel& model, const Dto::StartupResponse& dto);
};

} // namespace Tovrin::Search::Startup
