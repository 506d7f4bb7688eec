/*
 * Turns a request to open the browser into a navigation to WebBrowserViewModel, through a
 * navigation service held by reference, which must outlive this object.
 */
#include "app/ViewModels/Browser/WebBrowserNavigator.h"

#include "app/ViewModels/Browser/WebBrowserViewModel.h"

namespace Tovrin::Search::App::ViewModels {

WebBrowserNavigator::WebBrowserNavigator(Mvvm::NavigationService& navigationService)
    : _navigationService(navigationService)
{}

void WebBrowserNavigator::Navigate(WebBrowserParameters parameters)
{
    _navigationService.NavigateTo<WebBrowserViewModel>(std::move(parameters));
}

} // namespace Tovrin::Search::App::ViewModels
