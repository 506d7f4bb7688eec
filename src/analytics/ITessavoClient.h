#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "analytics/DTO/ReportMessage.h"
#include "analytics/DTO/UlongToStringDictSerializer.h"
#include "analytics/StartupResult.h"
#include "platform/async/Cancellation.h"

namespace Tovrin::Tessavo {

/// How far one report pass got: the last session and event of the last request the service took.
struct ReportResult
{
    bool AtLeastOneEventIsSentOrBroken = false;
    std::uint64_t LastSentSessionId = 0;
    std::uint64_t LastSentEventNumber = 0;

    bool operator==(const ReportResult&) const = default;
};

/// The SDK's client of the analytics service.
class ITessavoClient
{
public:
    virtual ~ITessavoClient() = default;
    /// Nothing when every attempt failed or the token was cancelled.
    virtual QCoro::Task<std::optional<StartupResult>> StartupAsync(Async::CancellationToken token) = 0;
    /// Posts the sessions (at least one) in requests that the service takes one after another.
    virtual QCoro::Task<ReportResult> TryReportAsync(std::vector<DTO::ReportMessage::Session> sessions,
                                                     DTO::SessionIdMap sessionIDsToRequestParameters,
                                                     Async::CancellationToken token) = 0;
};

} // namespace Tovrin::Tessavo
