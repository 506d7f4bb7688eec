#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <QString>
#include <qcoro/qcorotask.h>

#include "analytics/DTO/ReportMessage.h"

namespace Tovrin::Tessavo {

/// Which session events belong to, their numbers, the size bound of the stored sessions and
/// the removal of what was delivered. Used only under the service's one permit.
class ISessionController
{
public:
    using Session = DTO::ReportMessage::Session;
    using Event = DTO::ReportMessage::Session::Event;

    virtual ~ISessionController() = default;
    /// forceNew starts a new session; otherwise one starts only when the current one expired.
    virtual QCoro::Task<void> UpdateCurrentSessionAsync(bool forceNew) = 0;
    virtual QCoro::Task<void> AddEventsToSessionAsync(std::vector<Event> events) = 0;
    /// The stored list itself.
    virtual QCoro::Task<std::vector<Session>*> GetSessionsAsync() = 0;
    virtual QCoro::Task<std::map<std::uint64_t, QString>> GetSessionIDsToRequstParametersDictAsync() = 0;
    /// Removes what a report pass delivered: the sessions before upToSessionId and that session's
    /// events up to upToEventNumber, each only as far as the pass held it (heldUpTo: the last event
    /// number per session that the pass was given), so events added meanwhile stay.
    virtual QCoro::Task<void> RemoveUpToAsync(std::uint64_t upToSessionId, std::uint64_t upToEventNumber,
                                              std::map<std::uint64_t, std::uint64_t> heldUpTo) = 0;
    virtual QCoro::Task<void> SaveAsync() = 0;
    /// Sessions changed since the last save.
    virtual bool HasUnsavedChanges() const = 0;
};

} // namespace Tovrin::Tessavo
