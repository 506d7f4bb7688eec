/*
 * Checks that full screen is refused until an engine and a window are attached, and then switches
 * that window both ways.
 */
#include "app/Program/WindowServices.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>

#include "support/Await.h"

namespace Tovrin::Search::Program {
namespace {

using Testing::WaitUntil;

TEST(WindowServicesTest, FullScreenFollowsThePageOnceThereIsAWindow)
{
    WindowServices services;
    EXPECT_FALSE(services.TryEnterFullScreenMode()) << "no window yet";
    // Leaving without a window must simply return.
    services.ExitFullScreenMode();

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(400, 720);
    window.show();
    services.Attach(engine, window);
    EXPECT_TRUE(services.TryEnterFullScreenMode());
    // The window system may apply the change later, so the visibility is polled.
    EXPECT_TRUE(WaitUntil([&] { return window.visibility() == QWindow::FullScreen; }));
    services.ExitFullScreenMode();
    EXPECT_TRUE(WaitUntil([&] { return window.visibility() == QWindow::Windowed; }));
}

} // namespace
} // namespace Tovrin::Search::Program
