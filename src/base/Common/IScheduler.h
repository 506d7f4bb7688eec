#pragma once

#include <functional>

#include <QDateTime>

namespace Tovrin::Common {

class IScheduler
{
public:
    virtual ~IScheduler() = default;
    /// Runs the action once at that time (a time of local kind is local time). An empty action is
    /// ArgumentNullException("action").
    virtual void Schedule(std::function<void()> action, const QDateTime& time) = 0;
};

} // namespace Tovrin::Common
