/*
 * Keeps the weak subscriber list, dropping dead entries whenever the list is used; the mutex
 * guards the list only, not the handlers.
 */
#include "platform/mvvm/EventAggregator.h"

#include <algorithm>

namespace Tovrin::Mvvm {

void EventAggregator::Subscribe(QObject* subscriber)
{
    const std::lock_guard lock(_mutex);
    std::erase_if(_subscribers, [](const QPointer<QObject>& entry) { return entry.isNull(); });
    if (std::find(_subscribers.begin(), _subscribers.end(), subscriber) == _subscribers.end())
        _subscribers.emplace_back(subscriber);
}

void EventAggregator::Unsubscribe(QObject* subscriber)
{
    const std::lock_guard lock(_mutex);
    std::erase_if(_subscribers, [subscriber](const QPointer<QObject>& entry) {
        return entry.isNull() || entry == subscriber;
    });
}

// Publish walks this copy without the lock, so handlers may subscribe or unsubscribe; such a
// change counts from the next snapshot.
std::vector<QPointer<QObject>> EventAggregator::Snapshot()
{
    const std::lock_guard lock(_mutex);
    std::erase_if(_subscribers, [](const QPointer<QObject>& entry) { return entry.isNull(); });
    return _subscribers;
}

} // namespace Tovrin::Mvvm
