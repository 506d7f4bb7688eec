/*
 * Builds a session whose identifier doubles as its start time, and fills its description from the
 * clock, the locale provider and the network provider.
 */
#include "analytics/SessionBuilder.h"

#include "analytics/Common/UnixTimestampConverter.h"
#include "platform/async/Clock.h"

namespace Tovrin::Tessavo {

SessionBuilder::SessionBuilder(INetworkInfoProvider& networkInfoProvider,
                               Interface::ILocaleProvider& localeProvider)
    : _networkInfoProvider(networkInfoProvider)
    , _localeProvider(localeProvider)
{}

DTO::ReportMessage::Session SessionBuilder::CreateSession(std::optional<std::uint64_t> startTime,
                                                          std::int64_t serverTimeOffset)
{
    // Local time is needed for offsetFromUtc below, which would give 0 for a UTC value. The offset
    // describes the present moment even when startTime lies in the past.
    const QDateTime now = Async::CurrentClock().UtcNow().toLocalTime();
    const std::uint64_t id = startTime.value_or(Common::UnixTimestampConverter::ToUnixTime(now));

    DTO::ReportMessage::Session session;
    session.Id = id;
    session.SessionDescField = DTO::ReportMessage::Session::SessionDesc{};
    auto& desc = *session.SessionDescField;
    desc.Locale = _localeProvider.GetLocale();
    desc.NetworkInfoField = _networkInfoProvider.GetNetworkInfo();
    desc.StartTime = DTO::Time{id, now.offsetFromUtc(), serverTimeOffset};
    return session;
}

} // namespace Tovrin::Tessavo
