#include "analytics/Common/Delay.h"

#include <stop_token>

#include <QTimer>
#include <qcoro/qcorosignal.h>

namespace Tovrin::Tessavo::Common {

QCoro::Task<void> DelayAsync(std::chrono::milliseconds duration, Async::CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(std::max(duration, std::chrono::milliseconds::zero()));
    // The callback may run on any thread: it only asks the timer's own thread to fire it now.
    const std::stop_callback wake(token.StopToken(), [&timer] {
        QMetaObject::invokeMethod(&timer, [&timer] { timer.start(0); }, Qt::QueuedConnection);
    });
    timer.start();
    co_await qCoro(&timer, &QTimer::timeout);
    token.ThrowIfCancellationRequested();
}

} // namespace Tovrin::Tessavo::Common
