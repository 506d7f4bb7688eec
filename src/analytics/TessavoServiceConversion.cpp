// Turning the queued commands into events in sessions; always under the worker's semaphore.
#include "analytics/Common/UnixTimestampConverter.h"
#include "analytics/DTO/Extensions.h"
#include "analytics/Platform/DeviceFingerprintProvider.h"
#include "analytics/TessavoService.h"
#include "platform/Errors.h"
#include "platform/async/Clock.h"

namespace Tovrin::Tessavo {
namespace {

using EventType = DTO::ReportMessage::Session::Event::EventType;
using Event = DTO::ReportMessage::Session::Event;

Event NewEvent(EventType type)
{
    Event event;
    event.Type = type;
    return event;
}

} // namespace

QCoro::Task<bool> TessavoService::ConvertCommandsToEventsAsync(bool forceSave,
                                                               std::optional<Location> location)
{
    bool becomingActive = false;
    bool becomingSuspended = false;
    bool forceSend = false;

    CommandQueue commands;
    {
        const std::lock_guard lock(_commandsLock);
        commands.Swap(_commands);
    }
    if (commands.Empty())
        location.reset();

    for (CommandQueue::Block& block : commands.Blocks())
        for (Command& command : block) {
            std::vector<Event> events;
            switch (command.Type) {
            case CommandType::Restart:
            case CommandType::Start: {
                co_await PutEventsToSessionAsync(false);
                // Leave the suspended state before the session check, so that a long pause starts a
                // new session instead of filling the background one.
                DL::Config config = co_await _configRepository.GetConfigAsync();
                if (config.Suspended) {
                    config.Suspended = false;
                    co_await _configRepository.SetConfigAsync(std::move(config));
                }
                events = co_await UpdateCurrentSessionAsync(command.Type == CommandType::Restart);
                becomingActive = true;
                becomingSuspended = false;
                break;
            }
            case CommandType::Stop:
                forceSend = true;
                becomingActive = false;
                becomingSuspended = true;
                break;
            case CommandType::SendEvents:
                forceSend = true;
                break;
            case CommandType::ReportEvent:
                if (command.Event)
                    events.push_back(std::move(*command.Event));
                break;
            case CommandType::Identity:
                events = co_await GetCurrentIdentityEventAsync();
                break;
            default:
                throw ArgumentOutOfRangeException("type");
            }
            const std::uint64_t time = Common::UnixTimestampConverter::ToUnixTime(command.Time);
            for (Event& event : events) {
                if (location)
                    event.Location = location;
                event.Time = time;
                _events.push_back(std::move(event));
            }
        }

    if (becomingActive)
        co_await SetConfigStateActiveAsync();
    if (becomingSuspended)
        co_await SetConfigStateSuspendedAsync();
    const bool marking = _firstStartPending || _identityPendingTime;
    co_await PutEventsToSessionAsync(forceSend || forceSave || marking);
    if (marking) {
        // Only now that the sessions file holds the events that the marks stand for: a stop
        // before this makes them again at the next start, a stop after it finds them stored.
        DL::Config config = co_await _configRepository.GetConfigAsync();
        if (_firstStartPending)
            config.Init = true;
        if (_identityPendingTime)
            config.LastIdentityEventMilliseconds = *_identityPendingTime;
        co_await _configRepository.SetConfigAsync(std::move(config));
        _firstStartPending = false;
        _identityPendingTime.reset();
    }
    co_return forceSend;
}

QCoro::Task<void> TessavoService::PutEventsToSessionAsync(bool forceSave)
{
    if (!_events.empty()) {
        std::vector<Event> events = std::move(_events);
        _events.clear();
        try {
            co_await _sessionController.AddEventsToSessionAsync(events);
        } catch (...) {
            // Kept for the next pass rather than lost.
            _events.insert(_events.begin(), std::make_move_iterator(events.begin()),
                           std::make_move_iterator(events.end()));
            throw;
        }
    }
    // Also events that an earlier pass put into sessions without saving them.
    if (forceSave && _sessionController.HasUnsavedChanges())
        co_await _sessionController.SaveAsync();
}

QCoro::Task<std::vector<Event>> TessavoService::UpdateCurrentSessionAsync(bool forceNew)
{
    co_await _sessionController.UpdateCurrentSessionAsync(forceNew);
    const DL::Config config = co_await _configRepository.GetConfigAsync();
    if (!config.Init && !_firstStartPending) {
        _firstStartPending = true; // marked once the events are saved
        co_return std::vector<Event>{NewEvent(EventType::EVENT_FIRST), NewEvent(EventType::EVENT_START),
                                     NewEvent(EventType::EVENT_INIT)};
    }
    if (config.CurrentSessionEventCounter == 0)
        co_return std::vector<Event>{NewEvent(EventType::EVENT_START)};
    co_return std::vector<Event>{};
}

QCoro::Task<std::vector<Event>> TessavoService::GetCurrentIdentityEventAsync()
{
    if (_identityPendingTime)
        co_return std::vector<Event>{};
    const DL::Config config = co_await _configRepository.GetConfigAsync();
    const QDateTime last = Common::UnixTimestampConverter::ToDateTime(config.LastIdentityEventMilliseconds);
    const QDateTime now = Async::CurrentClock().UtcNow();
    if (last.msecsTo(now) <= 24LL * 60 * 60 * 1000)
        co_return std::vector<Event>{};

    Event identity = NewEvent(EventType::EVENT_IDENTITY);
    const QString fingerprint =
        co_await Platform::DeviceFingerprintProvider::DeviceFingerprintAsync(_localFolder);
    identity.Value = DTO::Extensions::ToEventValue(fingerprint, identity.IsTruncated);
    _identityPendingTime = Common::UnixTimestampConverter::ToUnixTime(now); // marked once saved
    co_return std::vector<Event>{std::move(identity)};
}

QCoro::Task<void> TessavoService::SetConfigStateActiveAsync()
{
    DL::Config config = co_await _configRepository.GetConfigAsync();
    config.Suspended = false;
    config.LastStopTime = 0;
    co_await _configRepository.SetConfigAsync(std::move(config));
}

QCoro::Task<void> TessavoService::SetConfigStateSuspendedAsync()
{
    DL::Config config = co_await _configRepository.GetConfigAsync();
    config.Suspended = true;
    config.LastStopTime = Common::UnixTimestampConverter::Now();
    co_await _configRepository.SetConfigAsync(std::move(config));
}

} // namespace Tovrin::Tessavo
