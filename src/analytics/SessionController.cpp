/*
 * Keeps the stored sessions and the counters in the config in step while events are added, removed
 * and trimmed. Sessions are edited in place through the repository's list, and the config is
 * written back as a whole, so a copy to be stored must be read after any call that may start a
 * session. The size of the list is measured once and then tracked by estimates; past a limit, the
 * front half is dropped repeatedly and the result saved.
 */
#include "analytics/SessionController.h"

#include <algorithm>
#include <chrono>

#include "analytics/Common/UnixTimestampConverter.h"

namespace Tovrin::Tessavo {
namespace {

using Session = ISessionController::Session;

Session* Find(std::vector<Session>& sessions, std::uint64_t id)
{
    const auto found =
        std::find_if(sessions.begin(), sessions.end(), [id](const Session& s) { return s.Id == id; });
    return found == sessions.end() ? nullptr : &*found;
}

bool Contains(const std::vector<std::uint64_t>& ids, std::uint64_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

SessionController::SessionController(
    ISessionBuilder& sessionBuilder, Interface::IConfigRepository& configRepository,
    Interface::ISessionRepository& sessionRepository,
    ISessionsRequestParametersController& sessionsRequestParametersController)
    : _sessionBuilder(sessionBuilder)
    , _configRepository(configRepository)
    , _sessionRepository(sessionRepository)
    , _sessionsRequestParametersController(sessionsRequestParametersController)
{}

// Exact but costly, as each call builds a whole message; AddEventsToSessionAsync adds estimates
// per event instead.
std::int32_t SessionController::EncodedSize(const std::vector<Session>& sessions,
                                            std::int64_t serverTimeOffset)
{
    return DTO::ReportMessage::MessageWithSessions(sessions, serverTimeOffset).Size();
}

QCoro::Task<std::vector<Session>*> SessionController::MeasuredSessionsAsync()
{
    auto* sessions = co_await _sessionRepository.GetSessionsAsync();
    if (_measured)
        co_return sessions;
    // Set before the next suspension, so that a call arriving meanwhile does not add the stored
    // size a second time.
    _measured = true;
    const DL::Config config = co_await _configRepository.GetConfigAsync();
    const std::int32_t size = EncodedSize(*sessions, config.ServerTimeOffset);
    _estimatedProtobufSize += size;
    if (size > DesiredProtobufSize)
        co_await ReduceProtobufSize(size);
    co_return co_await _sessionRepository.GetSessionsAsync();
}

// Without forceNew, an expired session gives way to the background session while suspended and to
// a new one otherwise. If nothing has expired, the current session is kept as long as it is still
// stored, and replaced if it is not.
QCoro::Task<std::uint64_t> SessionController::GetCurrentSessionAsync(bool forceNew,
                                                                     std::optional<std::uint64_t> startTime)
{
    DL::Config config = co_await _configRepository.GetConfigAsync();
    // A separate copy, because newStart is evaluated in the same calls that move config away.
    const std::uint64_t current = config.CurrentSessionId;
    const std::uint64_t now = Common::UnixTimestampConverter::Now();
    // A new session never takes an identifier at or below the current one, also when two start
    // within one second.
    auto newStart = [&] { return std::max(startTime.value_or(now), current + 1); };

    if (forceNew)
        co_return co_await StartSessionAsync(std::move(config), newStart());

    // A LastStopTime of 0 never expires, nor does one ahead of the clock, for which the unsigned
    // subtraction would wrap. With a stop at 1000 and a timeout of 300000 ms, 1300 is still in
    // time and 1301 has expired.
    const bool expired = config.LastStopTime != 0 && config.LastStopTime <= now &&
                         std::chrono::seconds(now - config.LastStopTime) >
                             std::chrono::milliseconds(config.SessionInactivityTimeoutMilliseconds);
    if (expired) {
        if (config.Suspended)
            co_return co_await GetBackgroundSessionAsync(std::move(config));
    } else if (current != 0 && co_await _sessionRepository.GetSessionAsync(current) != nullptr) {
        co_return current;
    }
    co_return co_await StartSessionAsync(std::move(config), newStart());
}

// The config must be freshly read, since all of it is written back with the new identifier.
// Resetting the counter starts event numbers at 0 again, and clearing LastStopTime keeps the new
// session from counting as expired at the next call.
QCoro::Task<std::uint64_t> SessionController::StartSessionAsync(DL::Config config,
                                                                std::optional<std::uint64_t> startTime)
{
    Session session = _sessionBuilder.CreateSession(startTime, config.ServerTimeOffset);
    const std::uint64_t id = session.Id;
    co_await _sessionRepository.AddSessionAsync(std::move(session));
    _unsaved = true;
    config.CurrentSessionId = id;
    config.CurrentSessionEventCounter = 0;
    config.LastStopTime = 0;
    co_await _configRepository.SetConfigAsync(std::move(config));
    co_await _sessionsRequestParametersController.AddSessionAsync(id);
    co_return id;
}

QCoro::Task<std::uint64_t> SessionController::GetBackgroundSessionAsync(DL::Config config)
{
    if (co_await _sessionRepository.GetSessionAsync(BackgroundSessionId) != nullptr)
        co_return BackgroundSessionId;
    Session session = _sessionBuilder.CreateSession(std::nullopt, config.ServerTimeOffset);
    // The fixed identifier replaces the builder's, while the start time in the description stays
    // the time of creation. The config is left alone, so the current session and its counter
    // survive.
    session.Id = BackgroundSessionId;
    co_await _sessionRepository.AddSessionAsync(std::move(session));
    _unsaved = true;
    co_await _sessionsRequestParametersController.AddSessionAsync(BackgroundSessionId);
    co_return BackgroundSessionId;
}

QCoro::Task<void> SessionController::UpdateCurrentSessionAsync(bool forceNew)
{
    co_await MeasuredSessionsAsync();
    co_await GetCurrentSessionAsync(forceNew, std::nullopt);
}

QCoro::Task<void> SessionController::AddEventsToSessionAsync(std::vector<Event> events)
{
    // Must come before events are added: a first measurement made later would count the new events
    // again on top of their estimates.
    co_await MeasuredSessionsAsync();
    std::optional<std::uint64_t> startTime;
    // The earliest known time becomes the start should a new session be needed; a time of 0 counts
    // as unknown.
    for (const Event& event : events)
        if (event.Time != 0 && (!startTime || event.Time < *startTime))
            startTime = event.Time;

    const std::uint64_t sessionId = co_await GetCurrentSessionAsync(false, startTime);
    // Read only now, because GetCurrentSessionAsync may have stored a new identifier and a reset
    // counter, which an older copy would overwrite below.
    DL::Config config = co_await _configRepository.GetConfigAsync();
    Session* session = co_await _sessionRepository.GetSessionAsync(sessionId);
    if (session == nullptr)
        co_return; // cannot happen: the session was just found or started

    const bool isCurrent = sessionId == config.CurrentSessionId;
    const bool isBackground = !isCurrent && sessionId == BackgroundSessionId;
    std::uint64_t next = isCurrent      ? config.CurrentSessionEventCounter
                         : isBackground ? config.BackgroundSessionEventCounter
                                        : 0;
    // Both are required: the reader refuses a session without them, and the builder sets them.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const std::uint64_t start = session->SessionDescField->StartTime->Timestamp;
    // Numbers continue from the stored counter rather than the length of the list, so removed
    // events do not free theirs for reuse. Times become offsets from the session start: with a
    // start of 1000, events at 1005, 990 and 0 get 5, 0 and 0.
    for (Event& event : events) {
        event.Number = next++;
        if (event.Time == 0 || event.Time < start)
            event.Time = start;
        event.Time -= start;
        _estimatedProtobufSize += event.EstimateEventProtobufSize();
        session->Events.push_back(std::move(event));
    }
    _unsaved = true;
    if (isCurrent)
        config.CurrentSessionEventCounter = next;
    else if (isBackground)
        config.BackgroundSessionEventCounter = next;
    co_await _configRepository.SetConfigAsync(std::move(config));

    // The estimate only triggers the reduction; passing 0 makes it measure the list exactly first.
    if (_estimatedProtobufSize > MaxProtobufSize)
        co_await ReduceProtobufSize(0);
}

QCoro::Task<std::vector<Session>*> SessionController::GetSessionsAsync()
{
    co_return co_await MeasuredSessionsAsync();
}

QCoro::Task<std::map<std::uint64_t, QString>> SessionController::GetSessionIDsToRequstParametersDictAsync()
{
    co_return co_await _sessionsRequestParametersController.GetSessionIDsToRequstParametersDictAsync();
}

// Aims for half of DesiredProtobufSize, which leaves room before the next reduction. The
// background and current sessions outlive it, though possibly without their events.
QCoro::Task<void> SessionController::ReduceProtobufSize(std::int32_t exactSize)
{
    DL::Config config = co_await _configRepository.GetConfigAsync();
    const std::uint64_t currentId = co_await GetCurrentSessionAsync(false, std::nullopt);
    const std::uint64_t backgroundId = co_await GetBackgroundSessionAsync(config);
    auto* stored = co_await _sessionRepository.GetSessionsAsync();
    // The calls above find or add both sessions, so the lookups can be dereferenced. Copies are
    // taken because the loop may erase the originals.
    const Session background = *Find(*stored, backgroundId);
    const Session current = *Find(*stored, currentId);
    const std::vector<std::uint64_t> preserved{backgroundId, currentId};

    // In place: a failure half-way leaves the stored list as far as it got, never empty.
    std::vector<Session>& sessions = *stored;
    std::int32_t size = exactSize != 0 ? exactSize : EncodedSize(sessions, config.ServerTimeOffset);
    while (size > DesiredProtobufSize / 2) {
        co_await RemoveFirstHalfOfSessionsOrEvents(sessions, preserved);
        const std::int32_t reduced = EncodedSize(sessions, config.ServerTimeOffset);
        // An unchanged size means that nothing is left to remove, as with an empty list; without
        // this exit the loop could run forever.
        if (reduced == size)
            break;
        size = reduced;
    }
    RestoreSessionIfRemoved(sessions, background);
    RestoreSessionIfRemoved(sessions, current);
    _estimatedProtobufSize = EncodedSize(sessions, config.ServerTimeOffset);
    co_await StoreNowAsync();
}

// Awaited at once by its only caller, whose stored list it edits in place.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
QCoro::Task<void> SessionController::RemoveFirstHalfOfSessionsOrEvents(std::vector<Session>& sessions,
                                                                       std::vector<std::uint64_t> preserved)
{
    const std::size_t n = sessions.size();
    if (n >= 2) {
        // Sessions go from the front of the list, rounded down: 5 lose 2. Preserved ones are
        // erased too and only keep their request parameters; ReduceProtobufSize puts them back
        // afterwards.
        const std::size_t half = n / 2;
        for (std::size_t i = 0; i < half; ++i)
            if (!Contains(preserved, sessions[i].Id))
                co_await _sessionsRequestParametersController.RemoveSessionAsync(sessions[i].Id);
        sessions.erase(sessions.begin(), sessions.begin() + static_cast<std::ptrdiff_t>(half));
    } else if (n == 1) {
        auto& events = sessions.front().Events;
        // Rounding up removes 3 of 5 events and keeps the later ones. With at most one event left
        // the session itself goes, which empties the list.
        if (events.size() >= 2) {
            events.erase(events.begin(),
                         events.begin() + static_cast<std::ptrdiff_t>((events.size() + 1) / 2));
        } else {
            if (sessions.front().Id != BackgroundSessionId)
                co_await _sessionsRequestParametersController.RemoveSessionAsync(sessions.front().Id);
            sessions.clear();
        }
    }
}

// Puts a missing session back at the end of the list with its identifier and description but no
// events. Without the current one, the identifier in the config would point to nothing.
void SessionController::RestoreSessionIfRemoved(std::vector<Session>& sessions, const Session& session)
{
    if (Find(sessions, session.Id) != nullptr)
        return;
    Session restored = session;
    restored.Events.clear();
    sessions.push_back(std::move(restored));
}

// Walks the list up to upToSessionId: heldUpTo gives the last event number to remove for each
// earlier session, upToEventNumber the one for the last. With sessions 5, 7, 9 and the arguments
// 7, 3, {5: 10}, session 5 loses events up to 10, session 7 those up to 3, and 9 is untouched.
QCoro::Task<void> SessionController::RemoveUpToAsync(std::uint64_t upToSessionId,
                                                     std::uint64_t upToEventNumber,
                                                     std::map<std::uint64_t, std::uint64_t> heldUpTo)
{
    // Calls that may add a session run before the iterator below is taken, since growing the
    // vector would invalidate it.
    DL::Config config = co_await _configRepository.GetConfigAsync();
    const std::uint64_t currentId = co_await GetCurrentSessionAsync(false, std::nullopt);
    const std::uint64_t backgroundId = co_await GetBackgroundSessionAsync(config);
    auto* sessions = co_await MeasuredSessionsAsync();
    const std::vector<std::uint64_t> preserved{backgroundId, currentId};

    const auto last = std::find_if(sessions->begin(), sessions->end(),
                                   [&](const Session& s) { return s.Id == upToSessionId; });
    if (last == sessions->end())
        co_return;

    // Events are numbered upwards within a session, so "held" is a prefix of each session.
    auto removeHeld = [](Session& session, std::optional<std::uint64_t> upTo) {
        if (!upTo)
            return;
        std::erase_if(session.Events, [&](const Event& event) { return event.Number <= *upTo; });
    };

    std::vector<std::uint64_t> dropped;
    const auto lastIndex = static_cast<std::size_t>(last - sessions->begin());
    for (std::size_t i = 0; i <= lastIndex; ++i) {
        Session& session = (*sessions)[i];
        const auto held = heldUpTo.find(session.Id);
        if (i < lastIndex) {
            removeHeld(session, held == heldUpTo.end() ? std::nullopt : std::optional(held->second));
        } else {
            const auto found = std::find_if(session.Events.begin(), session.Events.end(),
                                            [&](const Event& e) { return e.Number == upToEventNumber; });
            // The last session is cut only if that very event is still there; a number that is not
            // found leaves its events alone.
            if (found != session.Events.end())
                removeHeld(session, upToEventNumber);
        }
        if (session.Events.empty() && !Contains(preserved, session.Id) &&
            (i < lastIndex ? held != heldUpTo.end() : true))
            dropped.push_back(session.Id);
    }
    // A session before the last one that the pass did not hold (it had no events then) is
    // dropped only when it is still empty and not preserved.
    for (std::size_t i = 0; i < lastIndex; ++i) {
        const Session& session = (*sessions)[i];
        if (session.Events.empty() && !Contains(preserved, session.Id) && !Contains(dropped, session.Id))
            dropped.push_back(session.Id);
    }
    for (const std::uint64_t id : dropped)
        co_await _sessionsRequestParametersController.RemoveSessionAsync(id);
    // Matching by identifier does not rely on positions found before the suspensions above.
    std::erase_if(*sessions, [&](const Session& s) { return Contains(dropped, s.Id); });
    co_await StoreNowAsync();
}

QCoro::Task<void> SessionController::StoreNowAsync()
{
    _unsaved = true;
    co_await SaveAsync();
}

QCoro::Task<void> SessionController::SaveAsync()
{
    co_await _sessionsRequestParametersController.SaveAsync();
    co_await _sessionRepository.SaveAsync();
    // Cleared only after both saves have finished, so an exception from either leaves the changes
    // marked as unsaved.
    _unsaved = false;
}

} // namespace Tovrin::Tessavo
