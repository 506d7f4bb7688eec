#pragma once

#include "platform/ApplicationLifecycle.h"

namespace Tovrin::Search::App {

/// The app's own steps at activation, suspension and resumption. Each returns at once and runs
/// its steps asynchronously on the UI thread.
class IInitializationManager
{
public:
    virtual ~IInitializationManager() = default;

    /// A fresh start: the previous run was not running, was closed by the user, or anything else.
    virtual void OnLaunching() = 0;
    /// A start while the app was running or suspended.
    virtual void OnRelaunching() = 0;
    /// A start after the system terminated the app.
    virtual void OnRestoring() = 0;
    virtual void OnResuming() = 0;
    /// Takes a deferral of the operation and completes it when the suspension work is done.
    virtual void OnSuspending(Platform::SuspendingOperation& operation) = 0;
};

} // namespace Tovrin::Search::App
