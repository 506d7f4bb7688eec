#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThread>

#include "platform/UnhandledExceptions.h"

namespace Tovrin::Mvvm {

/// What a subscriber implements for each message type it receives.
template <class Message> class IHandle
{
public:
    virtual ~IHandle() = default;
    virtual void Handle(const Message& message) = 0;
};

/// Where a published message is handled.
enum class Delivery : std::uint8_t
{
    /// On the publishing thread, before Publish returns.
    PublishingThread,
    /// On the UI thread: at once when published there, else at the UI thread's next turn.
    UiThread,
};

/// Typed messages between view models that do not know each other. Subscribers are QObjects
/// that implement IHandle<M> for the messages they want; they are held weakly, so a destroyed
/// subscriber simply receives nothing more. Publish from any thread.
class EventAggregator
{
public:
    /// Subscribes the object to every message type whose IHandle it implements; a second
    /// subscription of the same object changes nothing.
    void Subscribe(QObject* subscriber);
    void Unsubscribe(QObject* subscriber);

    /// Delivers the message to each live subscriber that handles its type, in subscription
    /// order. A handler's exception reaches the publisher when delivered before Publish returns,
    /// and the unhandled-exception handler otherwise.
    template <class Message> void Publish(Message message, Delivery delivery)
    {
        auto deliver = [subscribers = Snapshot(), message = std::move(message)] {
            for (const auto& subscriber : subscribers)
                if (auto* handler = dynamic_cast<IHandle<Message>*>(subscriber.data()))
                    handler->Handle(message);
        };
        QObject* const ui = QCoreApplication::instance();
        if (delivery == Delivery::PublishingThread || ui == nullptr ||
            QThread::currentThread() == ui->thread()) {
            deliver();
            return;
        }
        QMetaObject::invokeMethod(
            ui,
            [deliver = std::move(deliver)] {
                try {
                    deliver();
                } catch (...) {
                    Platform::UnhandledExceptions::ReportUnhandled(std::current_exception());
                }
            },
            Qt::QueuedConnection);
    }

private:
    std::vector<QPointer<QObject>> Snapshot();

    std::mutex _mutex;
    std::vector<QPointer<QObject>> _subscribers;
};

} // namespace Tovrin::Mvvm
