#pragma once

#include <optional>

#include "analytics/Interface/ISessionRepository.h"
#include "analytics/Interface/IStorage.h"

namespace Tovrin::Tessavo {

/// The sessions file "Tovrin.Tessavo.Sessions" and its list in memory. A stored session that
/// could never be written again (no description, start time or locale) is dropped on load.
class SessionRepository final : public Interface::ISessionRepository
{
public:
    static constexpr auto TovrinTessavoSessionsFileName = "Tovrin.Tessavo.Sessions";

    explicit SessionRepository(Interface::IStorage<std::vector<Session>>& storage);

    QCoro::Task<void> AddSessionAsync(Session session) override;
    QCoro::Task<Session*> GetSessionAsync(std::uint64_t sessionId) override;
    QCoro::Task<std::vector<Session>*> GetSessionsAsync() override;
    QCoro::Task<void> ClearAsync() override;
    QCoro::Task<void> SaveAsync() override;

private:
    QCoro::Task<std::vector<Session>*> LoadAsync();

    Interface::IStorage<std::vector<Session>>& _storage;
    std::optional<std::vector<Session>> _sessions;
};

} // namespace Tovrin::Tessavo
