#include "app/Shell.h"

#include "app/Container.h"

namespace Tovrin::Search::App {

Shell::Shell(std::shared_ptr<Mvvm::NavigationService> navigation)
    : _navigation(std::move(navigation))
{}

Shell* Shell::create(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    static_cast<void>(scriptEngine);
    static_cast<void>(engine);
    // The engine owns the singleton; the navigation service stays the container's.
    return new Shell(Container::Get<Mvvm::NavigationService>());
}

} // namespace Tovrin::Search::App
