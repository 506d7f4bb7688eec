#pragma once

#include <QColor>
#include <QString>

namespace Tovrin::Search::App::ViewModels {

/// What the in-app browser page is opened with: an address with the title bar's colours, or a
/// document of its own (then without a title bar).
struct WebBrowserParameters
{
    static inline const QColor DefaultTitleForegroundColor = QColor(255, 255, 255);
    static inline const QColor DefaultTitleBackgroundColor = QColor(0, 0, 0);

    /// The address to load; empty when Content is shown.
    QString Url;
    /// An HTML document to show in place of an address.
    QString Content;
    QColor TitleForegroundColor = DefaultTitleForegroundColor;
    QColor TitleBackgroundColor = DefaultTitleBackgroundColor;
    bool IsTitleVisible = true;

    bool operator==(const WebBrowserParameters&) const = default;
};

/// Opens the in-app browser page: the navigation to the browser's view model with these
/// parameters. The browser page registers it in the container.
class IWebBrowserNavigator
{
public:
    virtual ~IWebBrowserNavigator() = default;
    virtual void Navigate(WebBrowserParameters parameters) = 0;
};

} // namespace Tovrin::Search::App::ViewModels
