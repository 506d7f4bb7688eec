#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "app/ViewModels/Browser/IWebView.h"

namespace Tovrin::Search::Views {

/// The browser page's web view for its view model, over the page's WebEngineView (`view`),
/// which it drives through the engine's QML interface so that nothing of the engine is linked
/// before the page is opened. The page forwards the view's load and navigation requests here.
///
/// What the engine shows is outside content: the main frame goes to http and https pages only
/// (and to the view model's own document, which has no base address), every other scheme is
/// refused, and a new window opens in place when the user asked for it.
class WebEngineWebView : public ::Tovrin::Search::App::ViewModels::IWebView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ View WRITE SetView NOTIFY viewChanged)

public:
    /// The engine's load states, as its loading info numbers them.
    enum class LoadStatus : std::uint8_t
    {
        Started = 0,
        Stopped = 1,
        Succeeded = 2,
        Failed = 3,
    };

    using IWebView::IWebView;

    QQuickItem* View() const { return _view; }
    void SetView(QQuickItem* view);

    void Navigate(const QUrl& url) override;
    void NavigateToString(const QString& content) override;
    void Refresh() override;
    bool CanGoBack() const override;
    void GoBack() override;
    QString DocumentTitle() const override;
    bool ContainsFullScreenElement() const override;

    /// The view's loadingChanged, by the status of its loading info.
    Q_INVOKABLE void reportLoading(int status);
    /// The view's navigationRequested: accepts or rejects the request.
    Q_INVOKABLE void decideNavigation(QObject* request);
    /// The view's newWindowRequested: a web page the user asked for opens here.
    Q_INVOKABLE void openNewWindow(QObject* request);

    /// Whether the main frame may show that address, reached that way (the engine's navigation
    /// type: 1 typed, 3 back or forward, 4 reload are the app's own steps).
    static bool IsAllowed(const QUrl& url, int navigationType);

signals:
    void viewChanged();

private slots:
    void OnTitleChanged();

private:
    QPointer<QQuickItem> _view;
    bool _loading = false;
    bool _loaded = false;
};

} // namespace Tovrin::Search::Views
