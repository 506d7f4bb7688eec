#pragma once

namespace Tovrin::Search::App::ViewModels {

/// The argument of a cancellable event: a handler sets Cancel to stop what the event announces.
struct CancelEventArgs
{
    bool Cancel = false;
};

/// A view model that answers the system's back request itself. It sets the argument's Cancel when
/// it consumed the request; otherwise the request goes on to the navigation.
class IBackHandler
{
public:
    virtual ~IBackHandler() = default;
    virtual void OnBack(CancelEventArgs& args) = 0;
};

} // namespace Tovrin::Search::App::ViewModels
