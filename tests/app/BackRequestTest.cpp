/*
 * Sends back requests through App::RouteBackRequest to a navigation service whose container
 * resolves two pages, one that handles the request and one that does not. The test walks a single
 * history, so its steps depend on their order: the shown page is asked first, then the navigation
 * goes back, and with neither left the request stays unhandled.
 */
#include <gtest/gtest.h>

#include "app/Program/App.h"
#include "app/ViewModels/IBackHandler.h"

namespace Tovrin::Search::Program {
namespace {

/// A page whose view model consumes the back request while it has something to close.
class ClosingPage final : public Mvvm::Screen, public Search::App::ViewModels::IBackHandler
{
public:
    void OnBack(Search::App::ViewModels::CancelEventArgs& args) override
    {
        // Reads the flag and clears it in one step: the first request is cancelled, a second finds
        // false and leaves Cancel untouched.
        if (std::exchange(open, false))
            args.Cancel = true;
    }
    bool open = true;
};

class PlainPage final : public Mvvm::Screen
{};

class BackRequestTest : public testing::Test
{
protected:
    BackRequestTest()
    {
        // Hands out the fixture's own instance, so that the test can compare Current() with
        // closing by pointer.
        container.Singleton<ClosingPage>([this](Mvvm::Container&) { return closing; });
        container.PerRequest<PlainPage>([](Mvvm::Container&) { return std::make_shared<PlainPage>(); });
    }

    bool Back()
    {
        Platform::BackRequestedEventArgs args;
        App::RouteBackRequest(navigation, args);
        return args.handled;
    }

    Mvvm::Container container;
    Mvvm::NavigationService navigation{container};
    std::shared_ptr<ClosingPage> closing = std::make_shared<ClosingPage>();
};

TEST_F(BackRequestTest, ThePageAnswersFirstThenTheNavigationGoesBackWhileItCan)
{
    EXPECT_FALSE(Back()) << "no page shown: left alone";

    navigation.NavigateTo<ClosingPage>();
    navigation.NavigateTo<PlainPage>();
    EXPECT_TRUE(Back()) << "a page that is no back handler: the navigation goes back";
    EXPECT_EQ(navigation.Current(), closing);

    EXPECT_TRUE(Back()) << "the handler consumed it";
    EXPECT_EQ(navigation.Current(), closing);
    EXPECT_FALSE(Back()) << "nothing to close and nothing to go back to: left to the system";
    EXPECT_EQ(navigation.Current(), closing);
}

} // namespace
} // namespace Tovrin::Search::Program
