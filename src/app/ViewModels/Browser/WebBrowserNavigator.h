#pragma once

#include "app/ViewModels/WebBrowserParameters.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::App::ViewModels {

/// Opens the browser page: the navigation to a new WebBrowserViewModel with the parameters.
class WebBrowserNavigator final : public IWebBrowserNavigator
{
public:
    explicit WebBrowserNavigator(Mvvm::NavigationService& navigationService);
    void Navigate(WebBrowserParameters parameters) override;

private:
    Mvvm::NavigationService& _navigationService;
};

} // namespace Tovrin::Search::App::ViewModels
