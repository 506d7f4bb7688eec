/*
 * Overwrites the start-up model with the contents of a new answer; saving it is left to the
 * caller.
 */
#include "backend/startup/StartupAdapter.h"

#include "platform/async/Clock.h"

namespace Tovrin::Search::Startup {

void StartupAdapter::Update(StartupModel& model, const Dto::StartupResponse& dto)
{
    model.LastUpdateTime = Async::CurrentClock().UtcNow();
    model.Clid = dto.SearchClid;
    model.Xml = dto.Xml;

    // Cleared first, so that a host absent from the new answer does not survive from the one
    // before. Types that do not parse are skipped.
    model.Hosts.clear();
    for (const auto& host : dto.Hosts.value_or(std::vector<Dto::Host>{})) {
        if (const auto type = Common::ParseHostType(host.Type, Qt::CaseInsensitive))
            model.Hosts[*type] = host.Value;
    }

    std::vector<QString> features;
    for (const auto& vertical : dto.SearchVerticals.value_or(std::vector<Dto::SearchVertical>{})) {
        if (vertical.Enabled)
            features.push_back(vertical.Type);
    }
    model.Features = std::move(features);
}

} // namespace Tovrin::Search::Startup
