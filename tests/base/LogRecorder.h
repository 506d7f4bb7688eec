#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "base/Common/Logger.h"

namespace Tovrin::Testing {

/// One sink for the whole test program (the logger never drops a sink) that keeps the errors
/// it receives; Clear() at the start of a test.
class LogRecorder final : public Common::ILogger
{
public:
    static LogRecorder& Instance()
    {
        static const auto recorder = [] {
            auto sink = std::make_shared<LogRecorder>();
            Common::Logger::AddLogger(sink);
            return sink;
        }();
        return *recorder;
    }

    void LogEvent(const QString&) override {}
    void LogError(const std::optional<QString>& message, std::exception_ptr exception) override
    {
        const std::lock_guard lock(_mutex);
        _errors.push_back({message, std::move(exception)});
    }
    void LogCrash(std::exception_ptr) override {}

    struct Error
    {
        std::optional<QString> message;
        std::exception_ptr exception;
    };

    std::vector<Error> Errors() const
    {
        const std::lock_guard lock(_mutex);
        return _errors;
    }
    std::size_t ErrorCount() const { return Errors().size(); }
    void Clear()
    {
        const std::lock_guard lock(_mutex);
        _errors.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<Error> _errors;
};

/// The text of an error, for assertions.
inline std::string WhatOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "<not a std::exception>";
    }
}

} // namespace Tovrin::Testing
