#include "WebEngineWebView.h"

#include <QMetaObject>

#include "platform/WebUrl.h"

namespace Tovrin::Search::Views {

namespace {

/// The engine's navigation types that only the app starts, never a page.
constexpr int TypedNavigation = 1;
constexpr int BackForwardNavigation = 3;
constexpr int ReloadNavigation = 4;

} // namespace

void WebEngineWebView::SetView(QQuickItem* view)
{
    if (_view == view)
        return;
    if (_view)
        disconnect(_view, nullptr, this, nullptr);
    _view = view;
    if (view) {
        // By name: the engine's types are not linked.
        connect(view, SIGNAL(titleChanged()), this, SLOT(OnTitleChanged()));
        connect(view, SIGNAL(isFullScreenChanged()), this, SIGNAL(containsFullScreenElementChanged()));
    }
    emit viewChanged();
}

void WebEngineWebView::Navigate(const QUrl& url)
{
    if (_view)
        _view->setProperty("url", url);
}

void WebEngineWebView::NavigateToString(const QString& content)
{
    if (_view)
        QMetaObject::invokeMethod(_view, "loadHtml", Q_ARG(QString, content), Q_ARG(QUrl, QUrl()));
}

void WebEngineWebView::Refresh()
{
    if (_view)
        QMetaObject::invokeMethod(_view, "reload");
}

bool WebEngineWebView::CanGoBack() const
{
    return _view && _view->property("canGoBack").toBool();
}

void WebEngineWebView::GoBack()
{
    if (_view)
        QMetaObject::invokeMethod(_view, "goBack");
}

QString WebEngineWebView::DocumentTitle() const
{
    return _view ? _view->property("title").toString() : QString();
}

bool WebEngineWebView::ContainsFullScreenElement() const
{
    return _view && _view->property("isFullScreen").toBool();
}

void WebEngineWebView::reportLoading(int status)
{
    switch (static_cast<LoadStatus>(status)) {
    case LoadStatus::Started:
        _loading = true;
        _loaded = false;
        emit navigationStarting();
        break;
    case LoadStatus::Succeeded:
        _loading = false;
        _loaded = true;
        emit contentLoading();
        emit navigationCompleted(true);
        break;
    case LoadStatus::Failed:
        _loading = false;
        emit navigationFailed();
        break;
    case LoadStatus::Stopped:
        // A load that another one replaced ends while the next still runs: that one reports.
        _loading = _view && _view->property("loading").toBool();
        if (!_loading)
            emit navigationCompleted(false);
        break;
    }
}

void WebEngineWebView::OnTitleChanged()
{
    // While a page loads its title passes through its address; the loaded page's title counts,
    // and so does a later change by the page itself.
    if (_loaded && !_loading)
        emit contentLoading();
}

bool WebEngineWebView::IsAllowed(const QUrl& url, int navigationType)
{
    if (Platform::IsWebUrl(url))
        return true;
    // The view model's own document is loaded as data; a page cannot start such a step.
    const bool ownStep = navigationType == TypedNavigation || navigationType == BackForwardNavigation ||
                         navigationType == ReloadNavigation;
    return ownStep && url.scheme() == u"data";
}

void WebEngineWebView::decideNavigation(QObject* request)
{
    if (!request)
        return;
    const bool mainFrame = request->property("isMainFrame").toBool();
    const bool allowed = !mainFrame || IsAllowed(request->property("url").toUrl(),
                                                 request->property("navigationType").toInt());
    QMetaObject::invokeMethod(request, allowed ? "accept" : "reject");
}

void WebEngineWebView::openNewWindow(QObject* request)
{
    if (!request || !request->property("userInitiated").toBool())
        return;
    const QUrl url = request->property("requestedUrl").toUrl();
    if (Platform::IsWebUrl(url))
        Navigate(url);
}

} // namespace Tovrin::Search::Views
