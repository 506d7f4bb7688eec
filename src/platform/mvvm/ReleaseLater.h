#pragma once

#include <memory>
#include <vector>

#include <QObject>

namespace Tovrin::Mvvm {

/// Lets the view models go at the event loop's next deferred deletion instead of now: one replaced
/// inside its own handler (a tap whose answer comes at once) returns from it first, and the views
/// that end with it (and are themselves deleted later) never hold a dead one.
inline void ReleaseLater(std::vector<std::shared_ptr<QObject>> objects)
{
    auto* holder = new QObject();
    QObject::connect(holder, &QObject::destroyed, [objects = std::move(objects)] {});
    holder->deleteLater();
}

} // namespace Tovrin::Mvvm
