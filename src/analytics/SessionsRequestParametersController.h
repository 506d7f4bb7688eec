#pragma once

#include <optional>

#include "analytics/DTO/ReportMessage.h"
#include "analytics/DTO/UlongToStringDictSerializer.h"
#include "analytics/IQueryBuilder.h"
#include "analytics/Interface/IStorage.h"

namespace Tovrin::Tessavo {

/// For every stored session, the request-parameter text that held when it began.
class ISessionsRequestParametersController
{
public:
    virtual ~ISessionsRequestParametersController() = default;
    /// Records the current text for a new session (by its Id); a known session keeps its first text.
    virtual QCoro::Task<void> AddSessionAsync(std::uint64_t sessionId) = 0;
    virtual QCoro::Task<void> RemoveSessionAsync(std::uint64_t sessionId) = 0;
    /// A copy of the whole map.
    virtual QCoro::Task<DTO::SessionIdMap> GetSessionIDsToRequstParametersDictAsync() = 0;
    virtual QCoro::Task<void> SaveAsync() = 0;
};

/// Keeps the map in "Tovrin.Tessavo.SessionIDsToRequestParameters", read at most once per process
/// and written only by SaveAsync. Used from the service's worker only; it takes no lock.
class SessionsRequestParametersController final : public ISessionsRequestParametersController
{
public:
    static constexpr auto TovrinTessavoSessionIDsToRequestParametersFileName =
        "Tovrin.Tessavo.SessionIDsToRequestParameters";

    SessionsRequestParametersController(
        Interface::IStorage<DTO::SessionIdMap>& sessionsRequestParametersStorage,
        IQueryBuilder& queryBuilder);

    QCoro::Task<void> AddSessionAsync(std::uint64_t sessionId) override;
    QCoro::Task<void> RemoveSessionAsync(std::uint64_t sessionId) override;
    QCoro::Task<DTO::SessionIdMap> GetSessionIDsToRequstParametersDictAsync() override;
    QCoro::Task<void> SaveAsync() override;

private:
    QCoro::Task<DTO::SessionIdMap*> GetSessionIDsToRequestParametersAsync();

    Interface::IStorage<DTO::SessionIdMap>& _sessionsRequestParametersStorage;
    IQueryBuilder& _queryBuilder;
    std::optional<DTO::SessionIdMap> _sessionIDsToRequestParameters;
};

} // namespace Tovrin::Tessavo
