#include "app/Container.h"

#include "platform/mvvm/EventAggregator.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::App {

std::atomic<Container*> Container::_instance{nullptr};

void Container::Init(Container& container, const Registrations& registrations)
{
    if (_instance.load(std::memory_order_acquire) != nullptr)
        return;

    // The container serves itself under both of its types; it is never deleted through them.
    container.Instance(std::shared_ptr<Container>(&container, [](Container*) {}));
    container.Instance(std::shared_ptr<Mvvm::Container>(&container, [](Mvvm::Container*) {}));
    if (!container.Has<Mvvm::EventAggregator>())
        container.Singleton<Mvvm::EventAggregator>(
            [](auto&) { return std::make_shared<Mvvm::EventAggregator>(); });
    if (!container.Has<Mvvm::NavigationService>())
        container.Singleton<Mvvm::NavigationService>(
            [](Mvvm::Container& c) { return std::make_shared<Mvvm::NavigationService>(c); });
    if (registrations)
        registrations(container);

    _instance.store(&container, std::memory_order_seq_cst);
}

Container::~Container()
{
    Container* self = this;
    _instance.compare_exchange_strong(self, nullptr);
}

Container& Container::Initialized()
{
    auto* const container = _instance.load(std::memory_order_acquire);
    if (container == nullptr)
        throw InvalidOperationException("Container is not initialized");
    return *container;
}

} // namespace Tovrin::Search::App
