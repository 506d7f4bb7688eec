#include "base/Common/Logger.h"

#include <mutex>
#include <vector>

#include <QThreadPool>

#include "platform/Errors.h"

namespace Tovrin::Common {
namespace {

using Sinks = std::vector<std::shared_ptr<ILogger>>;

struct Registry
{
    std::mutex mutex;
    Sinks sinks;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

Sinks Snapshot()
{
    auto& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    return registry.sinks;
}

template <typename Call> void CallEach(const Sinks& sinks, const Call& call)
{
    for (const auto& sink : sinks) {
        try {
            call(*sink);
        } catch (...) { // NOLINT(bugprone-empty-catch)
            // A failing sink disturbs neither the caller nor the other sinks.
        }
    }
}

template <typename Call> void DeliverLater(Call call)
{
    auto sinks = Snapshot();
    if (sinks.empty())
        return;
    QThreadPool::globalInstance()->start(
        [sinks = std::move(sinks), call = std::move(call)] { CallEach(sinks, call); });
}

} // namespace

void Logger::AddLogger(std::shared_ptr<ILogger> logger)
{
    if (!logger)
        throw ArgumentNullException("logger");
    auto& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    if (std::find(registry.sinks.begin(), registry.sinks.end(), logger) == registry.sinks.end())
        registry.sinks.push_back(std::move(logger));
}

void Logger::SendEvent(QString message)
{
    DeliverLater([message = std::move(message)](ILogger& sink) { sink.LogEvent(message); });
}

void Logger::SendError(std::optional<QString> message, const std::exception_ptr& exception)
{
    if (!exception)
        throw ArgumentNullException("exception");
    DeliverLater(
        [message = std::move(message), exception](ILogger& sink) { sink.LogError(message, exception); });
}

void Logger::SendError(const std::exception_ptr& exception)
{
    SendError(std::nullopt, exception);
}

void Logger::SendError(const QString& message)
{
    if (message.isEmpty())
        throw ArgumentException("message", "message");
    SendError(message, std::make_exception_ptr(LoggedError(message.toStdString())));
}

void Logger::SendCrash(std::exception_ptr exception)
{
    CallEach(Snapshot(), [&exception](ILogger& sink) { sink.LogCrash(exception); });
}

} // namespace Tovrin::Common
