#pragma once

#include <exception>
#include <memory>
#include <optional>

#include <QString>

namespace Tovrin::Common {

/// A sink of the fan-out logger. It is called from several threads at once; whatever it
/// throws is dropped.
class ILogger
{
public:
    virtual ~ILogger() = default;

    /// A plain usage event, such as "Search: Typed".
    virtual void LogEvent(const QString& message) = 0;
    /// A handled error; the message may be absent.
    virtual void LogError(const std::optional<QString>& message, std::exception_ptr exception) = 0;
    /// An unhandled error; the pointer may be empty.
    virtual void LogCrash(std::exception_ptr exception) = 0;
};

/// The process-wide fan-out logger. Events and errors reach every sink on a pool thread without
/// the caller waiting; crashes reach them on the caller's thread before SendCrash returns.
class Logger
{
public:
    Logger() = delete;

    /// Adds the sink unless it is registered already. Sinks are never removed.
    static void AddLogger(std::shared_ptr<ILogger> logger);

    static void SendEvent(QString message);
    /// Throws ArgumentNullException("exception") for an empty error.
    static void SendError(std::optional<QString> message, const std::exception_ptr& exception);
    static void SendError(const std::exception_ptr& exception);
    /// Reports a plain error whose text is the message; an empty one is ArgumentException("message").
    static void SendError(const QString& message);
    static void SendCrash(std::exception_ptr exception);
};

/// The error that the one-argument SendError makes of a text.
class LoggedError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tovrin::Common
