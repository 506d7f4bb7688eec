/*
 * Drives a screen through initialization, activation and deactivation. The flags decide which
 * hooks run, and the signals follow the hooks, so listeners see a screen that has finished its own
 * work.
 */
#include "platform/mvvm/Screen.h"

#include "platform/UnhandledExceptions.h"

namespace Tovrin::Mvvm {

void Screen::Activate()
{
    if (_isActive)
        return;
    if (!_isInitialized) {
        // Set before the hook, so OnInitialize is not run again even if it throws.
        _isInitialized = true;
        OnInitialize();
    }
    _isActive = true;
    OnActivate();
    emit isActiveChanged();
    emit activated();
}

void Screen::Deactivate(bool close)
{
    // A hidden screen passes only when it is closed after having been initialized, as with pages
    // dropped from the back stack.
    if (!_isActive && !(_isInitialized && close))
        return;
    const bool wasActive = std::exchange(_isActive, false);
    OnDeactivate(close);
    // A screen closed while hidden was already inactive, so it emits only deactivated.
    if (wasActive)
        emit isActiveChanged();
    emit deactivated(close);
}

void Screen::viewLoaded()
{
    try {
        OnViewLoaded();
    } catch (...) {
        Platform::UnhandledExceptions::ReportUnhandled(std::current_exception());
    }
}

void Screen::viewReady()
{
    try {
        OnViewReady();
    } catch (...) {
        Platform::UnhandledExceptions::ReportUnhandled(std::current_exception());
    }
}

} // namespace Tovrin::Mvvm
