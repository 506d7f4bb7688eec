#include "analytics/SessionRepository.h"

#include <algorithm>

namespace Tovrin::Tessavo {
namespace {

bool IsWritable(const DTO::ReportMessage::Session& session)
{
    const auto& desc = session.SessionDescField;
    return desc && desc->StartTime && desc->Locale;
}

} // namespace

SessionRepository::SessionRepository(Interface::IStorage<std::vector<Session>>& storage)
    : _storage(storage)
{}

QCoro::Task<std::vector<SessionRepository::Session>*> SessionRepository::LoadAsync()
{
    if (!_sessions) {
        auto stored = co_await _storage.ReadAsync(QString::fromLatin1(TovrinTessavoSessionsFileName));
        std::vector<Session> sessions = stored ? std::move(*stored) : std::vector<Session>{};
        std::erase_if(sessions, [](const Session& session) { return !IsWritable(session); });
        _sessions = std::move(sessions);
    }
    co_return &*_sessions;
}

QCoro::Task<void> SessionRepository::AddSessionAsync(Session session)
{
    auto* sessions = co_await LoadAsync();
    sessions->push_back(std::move(session));
}

QCoro::Task<SessionRepository::Session*> SessionRepository::GetSessionAsync(std::uint64_t sessionId)
{
    auto* sessions = co_await LoadAsync();
    const auto found =
        std::find_if(sessions->begin(), sessions->end(), [&](const Session& s) { return s.Id == sessionId; });
    co_return found == sessions->end() ? nullptr : &*found;
}

QCoro::Task<std::vector<SessionRepository::Session>*> SessionRepository::GetSessionsAsync()
{
    co_return co_await LoadAsync();
}

QCoro::Task<void> SessionRepository::ClearAsync()
{
    co_await _storage.DeleteAsync(QString::fromLatin1(TovrinTessavoSessionsFileName));
    _sessions = std::vector<Session>{};
}

QCoro::Task<void> SessionRepository::SaveAsync()
{
    if (_sessions)
        co_await _storage.SaveAsync(QString::fromLatin1(TovrinTessavoSessionsFileName), *_sessions);
}

} // namespace Tovrin::Tessavo
