#pragma once

#include "base/Common/Logger.h"

namespace Tovrin::Log {

/// The analytics sink of the fan-out logger: events, errors and crashes become analytics
/// events. Stateless; any thread.
class TessavoLogger final : public Common::ILogger
{
public:
    /// ArgumentException("key") for an empty key; otherwise activates the SDK with it.
    void Init(const QString& key);

    /// ArgumentException("message") for an empty message; otherwise an EVENT_CLIENT event.
    void LogEvent(const QString& message) override;
    /// ArgumentNullException("exception") without an error; otherwise an EVENT_ERROR event.
    void LogError(const std::optional<QString>& message, std::exception_ptr exception) override;
    /// A crash event, saved at once; a failure of the report is dropped.
    void LogCrash(std::exception_ptr exception) override;
};

} // namespace Tovrin::Log
