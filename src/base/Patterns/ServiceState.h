/*
 * Describes how far a service has come with its start and wraps that state as the argument of a
 * change signal.
 */
#pragma once

#include <cstdint>

#include <QMetaType>

namespace Tovrin::Patterns {

enum class ServiceState : std::int32_t
{
    Fail = -1,
    Stopped = 0,
    Starting = 1,
    Ready = 2
};

class StateChangedEventArgs
{
public:
    explicit StateChangedEventArgs(ServiceState state = ServiceState::Stopped)
        : _state(state)
    {}
    ServiceState State() const { return _state; }

private:
    ServiceState _state;
};

} // namespace Tovrin::Patterns

// Lets a QVariant hold the type.
Q_DECLARE_METATYPE(Tovrin::Patterns::StateChangedEventArgs)
