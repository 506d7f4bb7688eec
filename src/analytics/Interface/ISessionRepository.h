#pragma once

#include <cstdint>
#include <vector>

#include <qcoro/qcorotask.h>

#include "analytics/DTO/ReportMessage.h"

namespace Tovrin::Tessavo::Interface {

/// The stored sessions, loaded once and kept in memory; the file changes only on SaveAsync.
class ISessionRepository
{
public:
    using Session = DTO::ReportMessage::Session;

    virtual ~ISessionRepository() = default;
    virtual QCoro::Task<void> AddSessionAsync(Session session) = 0;
    /// The repository's own session, valid until the list next changes; null when there is none.
    virtual QCoro::Task<Session*> GetSessionAsync(std::uint64_t sessionId) = 0;
    /// The repository's own list: changes to it are changes of the stored state.
    virtual QCoro::Task<std::vector<Session>*> GetSessionsAsync() = 0;
    /// Deletes the file and starts an empty list.
    virtual QCoro::Task<void> ClearAsync() = 0;
    virtual QCoro::Task<void> SaveAsync() = 0;
};

} // namespace Tovrin::Tessavo::Interface
