#pragma once

#include <optional>

#include "analytics/DTO/ReportMessage.h"
#include "analytics/Interface/ILocaleProvider.h"
#include "analytics/Platform/INetworkInfoProvider.h"

namespace Tovrin::Tessavo {

/// Makes new sessions with their description: start time, locale and network facts.
class ISessionBuilder
{
public:
    virtual ~ISessionBuilder() = default;
    /// Identifier and start are startTime, or now in whole Unix seconds.
    virtual DTO::ReportMessage::Session CreateSession(std::optional<std::uint64_t> startTime,
                                                      std::int64_t serverTimeOffset) = 0;
};

class SessionBuilder final : public ISessionBuilder
{
public:
    SessionBuilder(INetworkInfoProvider& networkInfoProvider, Interface::ILocaleProvider& localeProvider);

    DTO::ReportMessage::Session CreateSession(std::optional<std::uint64_t> startTime,
                                              std::int64_t serverTimeOffset) override;

private:
    INetworkInfoProvider& _networkInfoProvider;
    Interface::ILocaleProvider& _localeProvider;
};

} // namespace Tovrin::Tessavo
