#pragma once

#include <chrono>

#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>

// Frames of a Qt Quick window, for the benchmarks that time what reaches the screen.
namespace Tovrin::Bench {

/// Runs the event loop until the window has drawn its next frame, or ten seconds have passed, so
/// that a broken run does not hang.
inline void WaitForFrame(QQuickWindow& window)
{
    QEventLoop loop;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::chrono::seconds(10), &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
}

/// Asks the window for a frame and waits until it is drawn.
inline void DrawFrame(QQuickWindow& window)
{
    window.update();
    WaitForFrame(window);
}

} // namespace Tovrin::Bench
