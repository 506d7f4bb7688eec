/*
 * Moves screens between the current slot and the back stack. The outgoing screen is deactivated
 * before the incoming one is activated, and currentChanged comes last, when the properties it
 * announces agree.
 */
#include "platform/mvvm/NavigationService.h"

#include <QQmlEngine>

namespace Tovrin::Mvvm {

NavigationService::NavigationService(Container& container, QObject* parent)
    : QObject(parent)
    , _container(container)
{}

NavigationService::~NavigationService() = default;

int NavigationService::Depth() const noexcept
{
    // Two pages behind a current one give 3; before the first page is shown it is 0.
    return static_cast<int>(_backStack.size()) + (_current ? 1 : 0);
}

void NavigationService::Show(std::shared_ptr<Screen> viewModel)
{
    // The view must never delete what the stack owns.
    QQmlEngine::setObjectOwnership(viewModel.get(), QQmlEngine::CppOwnership);
    if (_current) {
        // Hidden rather than closed, since goBack may activate it again.
        _current->Deactivate(false);
        _backStack.push_back(std::move(_current));
    }
    _current = std::move(viewModel);
    _current->Activate();
    emit currentChanged();
}

bool NavigationService::goBack()
{
    if (_backStack.empty())
        return false;
    // Holds the closed screen until the function returns, so it outlives its deactivation and the
    // currentChanged handlers.
    const auto leaving = std::exchange(_current, std::move(_backStack.back()));
    _backStack.pop_back();
    leaving->Deactivate(true);
    _current->Activate();
    emit currentChanged();
    return true;
}

void NavigationService::ClearBackStack()
{
    if (_backStack.empty())
        return;
    // The member is emptied first, while the pages live on in the temporary until the loop ends.
    for (const auto& page : std::exchange(_backStack, {}))
        page->Deactivate(true);
    emit currentChanged();
}

} // namespace Tovrin::Mvvm
