/*
 * Checks the static lookup through Container::Get, which works only between Init and the
 * destruction of the container given to it. That container is shared by the whole process, so each
 * test keeps its own as a local and leaves none behind for the next.
 */
#include "app/Container.h"

#include <gtest/gtest.h>

#include "platform/mvvm/EventAggregator.h"
#include "platform/mvvm/NavigationService.h"

using namespace Tovrin;
using Tovrin::Search::App::Container;

namespace {

struct IService
{
    virtual ~IService() = default;
};
struct Service : IService
{};

// Turns the expected failure into text that can be compared. Only InvalidOperationException is
// caught; another exception leaves the helper and fails the test.
std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const InvalidOperationException& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(AppContainer, GetBeforeInitAndAfterTheContainerIsGoneFails)
{
    EXPECT_EQ(ErrorOf([] { Container::Get<IService>(); }), "Container is not initialized");
    {
        Container container;
        // With no registrations given, the event aggregator still resolves, so it comes from Init
        // itself.
        Container::Init(container, {});
        EXPECT_NE(Container::Get<Mvvm::EventAggregator>(), nullptr);
    }
    EXPECT_EQ(ErrorOf([] { Container::Get<IService>(); }), "Container is not initialized");
}

TEST(AppContainer, InitFillsOnceWithTheKitsServicesAndTheRegistrations)
{
    int filled = 0;
    const auto registrations = [&filled](Mvvm::Container& c) {
        ++filled;
        c.Singleton<IService>([](auto&) { return std::make_shared<Service>(); });
        // Registered under a name only, which is why the unnamed lookup at the end of the test
        // fails.
        c.PerRequest<Service>([](auto&) { return std::make_shared<Service>(); }, "SitesVerticalModel");
    };
    Container container;
    Container::Init(container, registrations);
    Container::Init(container, registrations);
    Container other;
    // While the first container lives, a second one neither runs the registrations nor takes over
    // the lookups.
    Container::Init(other, registrations);
    EXPECT_EQ(filled, 1);

    EXPECT_EQ(Container::Get<Container>().get(), &container);
    EXPECT_EQ(Container::Get<Mvvm::Container>().get(), &container);
    EXPECT_EQ(Container::Get<Mvvm::EventAggregator>(), Container::Get<Mvvm::EventAggregator>());
    EXPECT_EQ(Container::Get<Mvvm::NavigationService>(), Container::Get<Mvvm::NavigationService>());
    EXPECT_EQ(Container::Get<IService>(), Container::Get<IService>());
    EXPECT_NE(Container::Get<Service>("SitesVerticalModel"), Container::Get<Service>("SitesVerticalModel"));
    EXPECT_EQ(ErrorOf([] { Container::Get<Service>(); }),
              "Could not resolve type [(anonymous namespace)::Service]");
}
