/*
 * Connects a page's web view to the state that the page displays. Attaching wires the signals and
 * starts the first load; from then on the title, the load state and full-screen mode follow what
 * the view reports. The parameter must be set before the view attaches, since an attach without
 * one is ignored. Back requests go to the view's history first, and one that is not cancelled lets
 * the page be left.
 */
#include "app/ViewModels/Browser/WebBrowserViewModel.h"

#include <exception>
#include <stdexcept>

#include "base/Common/Logger.h"
#include "base/Common/UriUtils.h"
#include "platform/Errors.h"
#include "platform/WebUrl.h"

namespace Tovrin::Search::App::ViewModels {

using Tovrin::Common::Logger;

WebBrowserViewModel::WebBrowserViewModel(Platform::IApplicationView& applicationView,
                                         Mvvm::NavigationService& navigationService)
    : _applicationView(applicationView)
    , _navigationService(navigationService)
{}

QColor WebBrowserViewModel::TitleForegroundColor() const
{
    // fromRgba(0) is a valid, fully transparent colour, unlike a default QColor, which is invalid.
    return _parameter ? _parameter->TitleForegroundColor : QColor::fromRgba(0);
}

QColor WebBrowserViewModel::TitleBackgroundColor() const
{
    return _parameter ? _parameter->TitleBackgroundColor : QColor::fromRgba(0);
}

void WebBrowserViewModel::attachWebView(IWebView* webView)
{
    try {
        // QML calls this method, and an exception must not escape into the Qt engine, so a null
        // view or a refused address ends here as the Error state.
        Attach(webView);
    } catch (...) {
        Logger::SendError(std::current_exception());
        SetState(RequestState::Error);
    }
}

void WebBrowserViewModel::Attach(IWebView* webView)
{
    if (!webView)
        throw ArgumentNullException("webView");
    // An attach that comes before the parameter leaves _webView null, so a later one can still
    // succeed. A second view is ignored while the first lives; the QPointer clears itself when
    // that view is destroyed.
    if (_webView || !_parameter)
        return;
    _webView = webView;
    // The signals are connected before the navigation below, so that the handlers see that load
    // from its start.
    connect(webView, &IWebView::contentLoading, this, &WebBrowserViewModel::WebViewContentLoading);
    connect(webView, &IWebView::navigationStarting, this, &WebBrowserViewModel::WebViewNavigationStarting);
    connect(webView, &IWebView::navigationCompleted, this, &WebBrowserViewModel::WebViewNavigationCompleted);
    connect(webView, &IWebView::navigationFailed, this, &WebBrowserViewModel::WebViewNavigationFailed);
    connect(webView, &IWebView::containsFullScreenElementChanged, this,
            &WebBrowserViewModel::WebViewContainsFullScreenElementChanged);
    SetIsTitleVisible(_parameter->IsTitleVisible);

    if (const auto uri = Tovrin::Common::UriUtils::ToAbsoluteUri(_parameter->Url)) {
        // Outside addresses reach the browser: anything but a web page (file:, javascript:, an
        // app's scheme) is refused rather than opened with the app's rights.
        if (!Platform::IsWebUrl(*uri))
            throw std::invalid_argument("Not a web address: " + uri->scheme().toStdString());
        webView->Navigate(*uri);
    } else if (!_parameter->Content.isEmpty()) {
        webView->NavigateToString(_parameter->Content);
    }
}

void WebBrowserViewModel::Retry()
{
    if (_webView)
        _webView->Refresh();
}

void WebBrowserViewModel::OnBack(CancelEventArgs& args)
{
    if (!_webView)
        return;
    if (_webView->CanGoBack()) {
        // Cancel tells the caller that the request was used up inside the view: goBack() leaves
        // the page only when it is not set.
        args.Cancel = true;
        _webView->GoBack();
        return;
    }
    // Restores the title bar and the window here, without relying on the view to signal the end of
    // full screen once it is blanked.
    if (_webView->ContainsFullScreenElement())
        SetMode(false);
    _webView->Navigate(QUrl(QStringLiteral("about:blank")));
}

void WebBrowserViewModel::goBack()
{
    CancelEventArgs args;
    OnBack(args);
    if (!args.Cancel)
        _navigationService.GoBack();
}

void WebBrowserViewModel::SetMode(bool isFullScreen)
{
    if (isFullScreen) {
        SetIsTitleVisible(false);
        static_cast<void>(_applicationView.TryEnterFullScreenMode());
    } else {
        SetIsTitleVisible(_parameter ? _parameter->IsTitleVisible : true);
        _applicationView.ExitFullScreenMode();
    }
}

void WebBrowserViewModel::WebViewNavigationStarting()
{
    SetTitle(QString(u""_qs));
    SetState(RequestState::Loading);
}

void WebBrowserViewModel::WebViewContentLoading()
{
    SetTitle(_webView->DocumentTitle());
    SetState(RequestState::Idle);
}

void WebBrowserViewModel::WebViewNavigationCompleted(bool isSuccess)
{
    // An unsuccessful completion matters only while Loading, so an Error already set by
    // navigationFailed is not overwritten with Idle.
    if (isSuccess) {
        SetState(RequestState::Idle);
    } else if (_state == RequestState::Loading) {
        // An aborted load (a download, an empty answer, a refused step) is no error: the view
        // shows what it showed before, with its title, and the page stops waiting.
        SetTitle(_webView->DocumentTitle());
        SetState(RequestState::Idle);
    }
}

void WebBrowserViewModel::WebViewNavigationFailed()
{
    SetState(RequestState::Error);
}

void WebBrowserViewModel::WebViewContainsFullScreenElementChanged()
{
    SetMode(_webView->ContainsFullScreenElement());
}

} // namespace Tovrin::Search::App::ViewModels
