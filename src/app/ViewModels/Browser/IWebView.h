#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::App::ViewModels {

/// The browser page's web view as its view model drives it; the page implements it over its web
/// engine. The signals are the view's events, raised on the UI thread: every navigation starts,
/// then its content loads, then it completes (a completion without success was aborted) or fails.
class IWebView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The browser page makes its web view")

public:
    using QObject::QObject;

    virtual void Navigate(const QUrl& url) = 0;
    /// Shows an HTML document of its own: no base address, so it reaches nothing local.
    virtual void NavigateToString(const QString& content) = 0;
    /// Loads the current page again.
    virtual void Refresh() = 0;
    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;
    virtual QString DocumentTitle() const = 0;
    virtual bool ContainsFullScreenElement() const = 0;

signals:
    void navigationStarting();
    void contentLoading();
    void navigationCompleted(bool isSuccess);
    void navigationFailed();
    void containsFullScreenElementChanged();
};

} // namespace Tovrin::Search::App::ViewModels
