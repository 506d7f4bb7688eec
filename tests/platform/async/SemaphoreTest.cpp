/*
 * Tests that an AsyncSemaphore admits one holder at a time and passes the slot on in arrival
 * order. Hold is the coroutine behind most tests: it takes the lock, appends its name to a shared
 * list and stays suspended on a gate. A test therefore frees a slot by completing a gate, and the
 * list shows who was admitted and in what order.
 */
#include <gtest/gtest.h>
#include <thread>

#include <QCoreApplication>

#include "platform/Errors.h"
#include "platform/async/AsyncSemaphore.h"
#include "platform/async/WaitFor.h"

using namespace Tovrin;
using namespace Tovrin::Async;

namespace {

/// Takes the slot, notes its name, and holds the slot until the gate opens.
QCoro::Task<> Hold(AsyncSemaphore* semaphore, QString name, std::shared_ptr<QStringList> order,
                   TaskCompletionSource<> gate, CancellationToken token = {})
{
    // The lock is a local, so the slot is given back when the coroutine ends, whether the gate
    // completes or throws. A wait that is cancelled throws here, before the name is noted.
    auto lock = co_await semaphore->LockAsync(std::move(token));
    order->append(std::move(name));
    co_await gate.Task();
}

} // namespace

TEST(AsyncSemaphore, WaitersTakeTheSlotOneAtATimeInArrivalOrder)
{
    AsyncSemaphore semaphore;
    auto order = std::make_shared<QStringList>();
    TaskCompletionSource<> gateA;
    TaskCompletionSource<> gateB;
    TaskCompletionSource<> gateC;
    auto a = Hold(&semaphore, "a", order, gateA);
    auto b = Hold(&semaphore, "b", order, gateB);
    auto c = Hold(&semaphore, "c", order, gateC);
    QCoreApplication::processEvents();
    EXPECT_EQ(*order, QStringList{"a"});

    gateA.TrySetResult();
    WaitFor(std::move(a));
    // Lets the next waiter resume; its gate is still closed, so it keeps the slot and "c" stays
    // out of the list.
    QCoreApplication::processEvents();
    EXPECT_EQ(*order, (QStringList{"a", "b"}));

    gateB.TrySetResult();
    // The gate of "c" may open before its turn: the source keeps its completion, and "c" passes
    // straight through once admitted.
    gateC.TrySetResult();
    WaitFor(std::move(b));
    WaitFor(std::move(c));
    EXPECT_EQ(*order, (QStringList{"a", "b", "c"}));
    EXPECT_FALSE(semaphore.IsHeld());
}

TEST(AsyncSemaphore, CancelledWaiterEndsAndTheSlotPassesToTheNext)
{
    struct Case
    {
        const char* name;
        bool fromOtherThread;
    };
    for (const auto c : {Case{"same thread", false}, Case{"other thread", true}}) {
        SCOPED_TRACE(c.name);
        AsyncSemaphore semaphore;
        auto order = std::make_shared<QStringList>();
        TaskCompletionSource<> gate;
        TaskCompletionSource<> open;
        // A gate that is open from the start makes its coroutine give the slot back as soon as it
        // has it.
        open.TrySetResult();
        CancellationSource source;
        auto holder = Hold(&semaphore, "holder", order, gate);
        auto cancelled = Hold(&semaphore, "cancelled", order, TaskCompletionSource<>(), source.Token());
        // Queued behind the cancelled waiter, so its admission shows that the queue moves past the
        // one that left.
        auto next = Hold(&semaphore, "next", order, open);
        if (c.fromOtherThread)
            std::thread([&source] { source.Cancel(); }).join();
        else
            source.Cancel();
        // The holder's gate is still closed here, so the wait ends through the cancellation and
        // not through a free slot.
        EXPECT_THROW(WaitFor(std::move(cancelled)), OperationCanceledException);

        gate.TrySetResult();
        WaitFor(std::move(holder));
        WaitFor(std::move(next));
        EXPECT_EQ(*order, (QStringList{"holder", "next"}));
        EXPECT_FALSE(semaphore.IsHeld());
    }
}

TEST(AsyncSemaphore, DestroyedSemaphoreCancelsItsWaitersAndItsHolderStillReleases)
{
    auto semaphore = std::make_unique<AsyncSemaphore>();
    auto order = std::make_shared<QStringList>();
    TaskCompletionSource<> gate;
    TaskCompletionSource<> open;
    open.TrySetResult();
    auto holder = Hold(semaphore.get(), "holder", order, gate);
    auto waiter = Hold(semaphore.get(), "waiter", order, open);
    QCoreApplication::processEvents();
    semaphore.reset();
    EXPECT_THROW(WaitFor(std::move(waiter)), OperationCanceledException);
    gate.TrySetResult();
    // The holder's lock is released after the semaphore is gone, and this must end without an
    // error.
    WaitFor(std::move(holder));
    // The waiter's gate was open, so a missing name means that it never got the slot.
    EXPECT_EQ(*order, QStringList{"holder"});
}

TEST(AsyncSemaphore, ReleaseOfAFreeSlotIsAnError)
{
    AsyncSemaphore semaphore;
    EXPECT_THROW(semaphore.Release(), InvalidOperationException);
    // WaitAsync is paired with an explicit Release here, unlike LockAsync, whose result releases
    // the slot itself.
    WaitFor(semaphore.WaitAsync());
    EXPECT_TRUE(semaphore.IsHeld());
    semaphore.Release();
    EXPECT_FALSE(semaphore.IsHeld());
}
