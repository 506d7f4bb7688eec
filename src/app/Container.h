#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Errors.h"
#include "platform/mvvm/Container.h"

namespace Tovrin::Search::App {

/// The app's composition root: one container, filled once at start and then reachable from
/// anywhere through Get. Besides the app's own registrations it holds the kit's services: the
/// container itself, the EventAggregator and the NavigationService (singletons).
class Container : public Mvvm::Container
{
public:
    /// Adds the app's registrations; the program supplies it.
    using Registrations = std::function<void(Mvvm::Container&)>;

    Container() = default;
    /// Get fails again once the initialized container is gone.
    ~Container();

    /// Fills the container with the kit's services and then the registrations, and makes it the
    /// one that Get uses. Once a container is set, a later call changes nothing.
    static void Init(Container& container, const Registrations& registrations);

    /// The service of the initialized container. InvalidOperationException "Container is not
    /// initialized" before Init, "Could not resolve type [T]" when there is none.
    template <class T> static std::shared_ptr<T> Get(const std::optional<QString>& key = std::nullopt)
    {
        return Initialized().Mvvm::Container::Get<T>(key);
    }

private:
    static Container& Initialized();

    static std::atomic<Container*> _instance;
};

} // namespace Tovrin::Search::App
