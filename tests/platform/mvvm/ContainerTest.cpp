/*
 * Tests how a Container resolves types to objects through registered factories. A registration is
 * found by type and optional key, and its kind decides whether resolutions share one object or
 * each get a new one. Factories receive the container and take their own dependencies from it,
 * which is how Consumer gets its greeter and also how a type can come to depend on itself. Get
 * throws when it cannot resolve a type, while TryGet returns null for a missing registration.
 */
#include "platform/mvvm/Container.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"

using namespace Tovrin;
using namespace Tovrin::Mvvm;

namespace {

struct IGreeter
{
    virtual ~IGreeter() = default;
    virtual QString Greet() const = 0;
};

struct Greeter : IGreeter
{
    explicit Greeter(QString name = "plain")
        : name(std::move(name))
    {}
    QString Greet() const override { return name; }
    QString name;
};

// Refers to a greeter without owning it, so the greeter must outlive it. The reference also lets a
// test compare the identity of the injected objects.
struct Consumer
{
    explicit Consumer(IGreeter& greeter)
        : greeter(greeter)
    {}
    IGreeter& greeter;
};

} // namespace

TEST(MvvmContainer, SingletonIsOneInstancePerRequestIsNewEachTime)
{
    Container container;
    int made = 0;
    container.Singleton<IGreeter>([&made](Container&) {
        ++made;
        return std::make_shared<Greeter>();
    });
    // The pointer returned by Get is a temporary; the reference stays valid because the container
    // keeps its singleton. A greeter made per request would be gone when this factory returned.
    container.PerRequest<Consumer>(
        [](Container& c) { return std::make_shared<Consumer>(*c.Get<IGreeter>()); });
    EXPECT_EQ(made, 0) << "singletons are made at their first resolution";

    const auto first = container.Get<Consumer>();
    const auto second = container.Get<Consumer>();
    EXPECT_NE(first, second);
    EXPECT_EQ(&first->greeter, &second->greeter);
    EXPECT_EQ(container.Get<IGreeter>().get(), &first->greeter);
    // Three resolutions reached the greeter, two through Consumer and one direct, and the factory
    // ran once.
    EXPECT_EQ(made, 1);
}

TEST(MvvmContainer, KeyedRegistrationIsFoundOnlyWithItsKey)
{
    Container container;
    container.PerRequest<IGreeter>([](Container&) { return std::make_shared<Greeter>("sites"); },
                                   "SitesVerticalModel");
    container.PerRequest<IGreeter>([](Container&) { return std::make_shared<Greeter>("maps"); },
                                   "MapsVerticalModel");

    EXPECT_EQ(container.Get<IGreeter>("SitesVerticalModel")->Greet(), "sites");
    EXPECT_EQ(container.Get<IGreeter>("MapsVerticalModel")->Greet(), "maps");
    // A lookup without a key does not fall back to keyed registrations.
    EXPECT_EQ(container.TryGet<IGreeter>(), nullptr);
    // Keys are compared with regard to case.
    EXPECT_EQ(container.TryGet<IGreeter>("sitesverticalmodel"), nullptr);
    EXPECT_FALSE(container.Has<IGreeter>());
}

TEST(MvvmContainer, InstanceIsReturnedAsGiven)
{
    Container container;
    const auto greeter = std::make_shared<Greeter>("given");
    container.Instance<IGreeter>(greeter);
    EXPECT_EQ(container.Get<IGreeter>(), greeter);
}

TEST(MvvmContainer, ErrorsNameTheType)
{
    struct Cyclic
    {};
    Container container;
    // A factory that returns null gives the same error as a type that was never registered, yet
    // the type still counts as registered, as the third case shows.
    container.Singleton<Greeter>([](Container&) { return std::shared_ptr<Greeter>(); });
    container.Singleton<Cyclic>([](Container& c) {
        // Asks for the type while it is being made; the container has to notice this instead of
        // recursing without end.
        c.Get<Cyclic>();
        return std::make_shared<Cyclic>();
    });

    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { container.Get<IGreeter>(); }, "Could not resolve type [(anonymous namespace)::IGreeter]"},
        {[&] { container.Get<Greeter>(); }, "Could not resolve type [(anonymous namespace)::Greeter]"},
        {[&] { container.Instance(std::make_shared<Greeter>()); },
         "Type [(anonymous namespace)::Greeter] is already registered"},
        {[&] { container.Get<Cyclic>(); },
         "Type [MvvmContainer_ErrorsNameTheType_Test::TestBody()::Cyclic] depends on itself"},
    };
    for (const auto& [call, message] : cases) {
        try {
            call();
            ADD_FAILURE() << "no error: " << message;
        } catch (const InvalidOperationException& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(MvvmContainer, FailedConstructionIsRetriedAtTheNextResolution)
{
    Container container;
    int attempts = 0;
    container.Singleton<IGreeter>([&attempts](Container&) -> std::shared_ptr<IGreeter> {
        if (++attempts == 1)
            throw ArgumentNullException("name");
        return std::make_shared<Greeter>();
    });
    // The factory's own exception reaches the caller unchanged.
    EXPECT_THROW(container.Get<IGreeter>(), ArgumentNullException);
    // The first of these calls runs the factory again and the other shares its object, so there
    // are two attempts in all: one failed, one successful.
    EXPECT_EQ(container.Get<IGreeter>(), container.Get<IGreeter>());
    EXPECT_EQ(attempts, 2);
}
