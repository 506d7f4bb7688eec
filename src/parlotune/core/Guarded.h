#pragma once

#include <exception>
#include <string>

#include "parlotune/core/Log.h"

namespace Parlotune {

/// The text of a caught failure: a standard exception's what(), else "unknown failure".
std::string describeFailure(const std::exception_ptr& failure);

/// Runs a call out of the engine (into the host or an app's handler) made on an engine thread,
/// where a failure must not end the process: it is logged as "<where>: <who> failed: <text>" and
/// goes no further. False when the call failed.
template <typename Call> bool guarded(const char* where, const char* who, Call&& call)
{
    try {
        call();
        return true;
    } catch (...) {
        const std::string text = describeFailure(std::current_exception());
        logMessage(0, "%s: %s failed: %s", where, who, text.c_str());
        return false;
    }
}

} // namespace Parlotune
