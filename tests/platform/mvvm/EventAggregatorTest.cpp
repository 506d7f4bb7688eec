/*
 * Tests that an EventAggregator delivers a message to the subscribers that handle its type, on the
 * thread the publisher asks for. Subscribers are QObjects that implement IHandle for each message
 * type they want, and they record what reaches them. The test's own thread acts as the UI thread,
 * so a message sent to it from another thread waits until processEvents runs.
 */
#include "platform/mvvm/EventAggregator.h"

#include <gtest/gtest.h>
#include <thread>

#include <QCoreApplication>
#include <QThread>

using namespace Tovrin::Mvvm;

namespace {

struct SearchMessage
{
    QString text;
};
struct FocusMessage
{};

class Subscriber : public QObject, public IHandle<SearchMessage>, public IHandle<FocusMessage>
{
public:
    void Handle(const SearchMessage& message) override
    {
        texts << message.text;
        // Noted inside the handler, so it is the thread of the delivery itself; the number of
        // entries also counts the deliveries.
        threads.push_back(QThread::currentThread());
    }
    void Handle(const FocusMessage&) override { ++focus; }

    QStringList texts;
    std::vector<QThread*> threads;
    int focus = 0;
};

class SearchOnly : public QObject, public IHandle<SearchMessage>
{
public:
    void Handle(const SearchMessage& message) override { texts << message.text; }
    QStringList texts;
};

} // namespace

TEST(MvvmEventAggregator, DeliversEachMessageToTheSubscribersOfItsType)
{
    EventAggregator aggregator;
    Subscriber both;
    SearchOnly search;
    // An object without any handler may subscribe; it simply has nothing to receive.
    QObject neither;
    aggregator.Subscribe(&both);
    aggregator.Subscribe(&both);
    aggregator.Subscribe(&search);
    aggregator.Subscribe(&neither);

    aggregator.Publish(SearchMessage{"cats"}, Delivery::PublishingThread);
    aggregator.Publish(FocusMessage{}, Delivery::UiThread);
    EXPECT_EQ(both.texts, QStringList{"cats"}) << "one delivery despite two subscriptions";
    EXPECT_EQ(search.texts, QStringList{"cats"});
    EXPECT_EQ(both.focus, 1) << "published on the UI thread for the UI thread: delivered at once";

    // One call ends the delivery although the object was subscribed twice.
    aggregator.Unsubscribe(&both);
    aggregator.Publish(SearchMessage{"dogs"}, Delivery::PublishingThread);
    EXPECT_EQ(both.texts, QStringList{"cats"});
    EXPECT_EQ(search.texts, (QStringList{"cats", "dogs"}));
}

TEST(MvvmEventAggregator, DestroyedSubscriberReceivesNothing)
{
    EventAggregator aggregator;
    SearchOnly survivor;
    auto gone = std::make_unique<Subscriber>();
    aggregator.Subscribe(gone.get());
    aggregator.Subscribe(&survivor);
    // A message on its way to the UI thread when the subscriber goes.
    std::thread([&] { aggregator.Publish(SearchMessage{"queued"}, Delivery::UiThread); }).join();
    // The join above means that the message is already posted but not yet delivered, so the
    // subscriber goes between the two steps.
    gone.reset();
    QCoreApplication::processEvents();
    aggregator.Publish(SearchMessage{"later"}, Delivery::PublishingThread);
    // The loss of one subscriber does not keep the queued message from the other.
    EXPECT_EQ(survivor.texts, (QStringList{"queued", "later"}));
}

TEST(MvvmEventAggregator, DeliveryThreadIsTheOneAsked)
{
    struct Case
    {
        Delivery delivery;
        bool onUiThread;
    };
    for (const auto c : {Case{Delivery::UiThread, true}, Case{Delivery::PublishingThread, false}}) {
        SCOPED_TRACE(c.onUiThread);
        EventAggregator aggregator;
        Subscriber subscriber;
        aggregator.Subscribe(&subscriber);
        QThread* publisher = nullptr;
        // The join orders the writes made on the other thread before the reads below, so neither
        // the pointer nor the subscriber's lists need a lock.
        std::thread([&] {
            publisher = QThread::currentThread();
            aggregator.Publish(SearchMessage{"x"}, c.delivery);
        }).join();
        // Needed for the UI thread case, where the message is still queued; in the other case it
        // was handled inside Publish.
        QCoreApplication::processEvents();
        ASSERT_EQ(subscriber.threads.size(), 1U);
        // The publishing thread has ended by now, so its pointer is compared and not dereferenced.
        EXPECT_EQ(subscriber.threads.front(), c.onUiThread ? QThread::currentThread() : publisher);
    }
}
