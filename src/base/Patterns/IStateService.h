#pragma once

#include <QObject>

#include "base/Patterns/ServiceState.h"

namespace Tovrin::Patterns {

/// A service that starts asynchronously and announces each state it sets.
class IStateService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual ServiceState State() const = 0;

signals:
    void stateChanged(Tovrin::Patterns::StateChangedEventArgs args);
};

} // namespace Tovrin::Patterns
