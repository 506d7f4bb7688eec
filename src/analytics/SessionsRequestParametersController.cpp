#include "analytics/SessionsRequestParametersController.h"

namespace Tovrin::Tessavo {
namespace {

QString FileName()
{
    return QString::fromLatin1(
        SessionsRequestParametersController::TovrinTessavoSessionIDsToRequestParametersFileName);
}

} // namespace

SessionsRequestParametersController::SessionsRequestParametersController(
    Interface::IStorage<DTO::SessionIdMap>& sessionsRequestParametersStorage, IQueryBuilder& queryBuilder)
    : _sessionsRequestParametersStorage(sessionsRequestParametersStorage)
    , _queryBuilder(queryBuilder)
{}

QCoro::Task<DTO::SessionIdMap*> SessionsRequestParametersController::GetSessionIDsToRequestParametersAsync()
{
    if (!_sessionIDsToRequestParameters) {
        auto stored = co_await _sessionsRequestParametersStorage.ReadAsync(FileName());
        _sessionIDsToRequestParameters = stored.value_or(DTO::SessionIdMap{});
    }
    co_return &*_sessionIDsToRequestParameters;
}

QCoro::Task<void> SessionsRequestParametersController::AddSessionAsync(std::uint64_t sessionId)
{
    auto* map = co_await GetSessionIDsToRequestParametersAsync();
    if (map->contains(sessionId))
        co_return;
    QString parameters = co_await _queryBuilder.GetServerIndependentRequestParametersAsync();
    map->emplace(sessionId, std::move(parameters));
}

QCoro::Task<void> SessionsRequestParametersController::RemoveSessionAsync(std::uint64_t sessionId)
{
    auto* map = co_await GetSessionIDsToRequestParametersAsync();
    map->erase(sessionId);
}

QCoro::Task<DTO::SessionIdMap> SessionsRequestParametersController::GetSessionIDsToRequstParametersDictAsync()
{
    const auto* map = co_await GetSessionIDsToRequestParametersAsync();
    co_return DTO::SessionIdMap(*map); // a copy, never the cache itself
}

QCoro::Task<void> SessionsRequestParametersController::SaveAsync()
{
    auto* map = co_await GetSessionIDsToRequestParametersAsync();
    co_await _sessionsRequestParametersStorage.SaveAsync(FileName(), *map);
}

} // namespace Tovrin::Tessavo
