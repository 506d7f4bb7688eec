#pragma once

#include <optional>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/ViewModels/Browser/IWebView.h"
#include "app/ViewModels/IBackHandler.h"
#include "app/ViewModels/RequestState.h"
#include "app/ViewModels/WebBrowserParameters.h"
#include "base/Common/RelayCommand.h"
#include "platform/ShellServices.h"
#include "platform/mvvm/NavigationService.h"
#include "platform/mvvm/Screen.h"

namespace Tovrin::Search::App::ViewModels {

/// The in-app browser page: drives the page's web view from the parameter it was opened with,
/// shows the document's title in the parameter's colours, the load's state with a retry, goes
/// back through the web view's history before the page is left, and turns the app full screen
/// while the page shows full-screen content. Only web addresses are opened. UI thread only.
class WebBrowserViewModel final : public Tovrin::Mvvm::Screen, public IBackHandler
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(bool isTitleVisible READ IsTitleVisible NOTIFY isTitleVisibleChanged)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::RequestState state READ State NOTIFY stateChanged)
    Q_PROPERTY(QColor titleForegroundColor READ TitleForegroundColor CONSTANT)
    Q_PROPERTY(QColor titleBackgroundColor READ TitleBackgroundColor CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* retryCommand READ RetryCommand CONSTANT)

public:
    WebBrowserViewModel(Platform::IApplicationView& applicationView,
                        Mvvm::NavigationService& navigationService);

    /// Set by the navigation before the view attaches.
    void SetParameter(WebBrowserParameters parameter) { _parameter = std::move(parameter); }
    const std::optional<WebBrowserParameters>& Parameter() const noexcept { return _parameter; }

    const QString& Title() const noexcept { return _title; }
    bool IsTitleVisible() const noexcept { return _isTitleVisible; }
    RequestState State() const noexcept { return _state; }
    /// The parameter's colours, all zero without one.
    QColor TitleForegroundColor() const;
    QColor TitleBackgroundColor() const;
    Mvvm::Command* RetryCommand() { return &_retryCommand; }

    /// Takes the first web view only, once a parameter is set, and loads the parameter's address
    /// (http and https only) or else its document. A failure is reported and shown as Error.
    Q_INVOKABLE void attachWebView(Tovrin::Search::App::ViewModels::IWebView* webView);
    void AttachWebView(IWebView* webView) { attachWebView(webView); }
    /// Reloads the current page of an attached web view.
    void Retry();
    /// Back goes through the web view's history first; the request that leaves the page blanks
    /// the web view, so that nothing plays on.
    void OnBack(CancelEventArgs& args) override;
    /// The page's back button: a back request of its own, which leaves the page once the web
    /// view's history is exhausted.
    Q_INVOKABLE void goBack();
    /// Full screen hides the title bar; normal mode shows it as the parameter says.
    void SetMode(bool isFullScreen);

signals:
    void titleChanged();
    void isTitleVisibleChanged();
    void stateChanged();

private:
    void SetTitle(QString title)
    {
        SetProperty(_title, std::move(title), &WebBrowserViewModel::titleChanged);
    }
    void SetIsTitleVisible(bool visible)
    {
        SetProperty(_isTitleVisible, visible, &WebBrowserViewModel::isTitleVisibleChanged);
    }
    void SetState(RequestState state) { SetProperty(_state, state, &WebBrowserViewModel::stateChanged); }
    void Attach(IWebView* webView);

    void WebViewNavigationStarting();
    void WebViewContentLoading();
    void WebViewNavigationCompleted(bool isSuccess);
    void WebViewNavigationFailed();
    void WebViewContainsFullScreenElementChanged();

    Platform::IApplicationView& _applicationView;
    Mvvm::NavigationService& _navigationService;
    QString _title;
    bool _isTitleVisible = true;
    RequestState _state = RequestState::Loading;
    QPointer<IWebView> _webView;
    std::optional<WebBrowserParameters> _parameter;
    Tovrin::Common::RelayCommand _retryCommand{[this] { Retry(); }};
};

} // namespace Tovrin::Search::App::ViewModels
