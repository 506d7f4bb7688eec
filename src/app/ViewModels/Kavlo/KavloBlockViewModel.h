#pragma once

#include <optional>

#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "app/ViewModels/WebBrowserParameters.h"
#include "backend/kavlo/Models/KavloModel.h"
#include "base/Common/RelayCommand.h"
#include "platform/mvvm/PropertyChangedBase.h"

namespace Tovrin::Search::App::ViewModels {

/// The base of every tappable element of the home page. A tap is counted ("Kavlo: {name} tap")
/// and then follows the element's link by its scheme: http and https in the system browser,
/// "inner" and "amberhide" in the in-app browser with the title colours of the link, "intent"
/// by its fallback address, "native" by the element's own page. Anything else does nothing.
class KavloBlockViewModel : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    static constexpr QStringView UrlKey = u"url=";
    static constexpr QStringView FallbackUrlKey = u"S.browser_fallback_url=";
    static constexpr QStringView TitleForegroundColorKey = u"secondary_color=";
    static constexpr QStringView TitleBackgroundColorKey = u"primary_color=";

    /// `type` is the element's own type name, spelled out ("MovieViewModel"): the usage event
    /// names the element by it.
    KavloBlockViewModel(const Kavlo::Models::KavloBlockModel& model, QStringView type);

    Mvvm::Command* ClickCommand() { return &_clickCommand; }
    const QString& ActionUri() const noexcept { return _actionUri; }

    /// The value of the first `name=value` entry of a query or fragment split at `separator`
    /// that begins with `paramName` (which holds the "="), decoded; absent when there is none.
    static std::optional<QString> GetParamValue(QStringView query, QStringView paramName,
                                                QChar separator = u'&');
    /// Form-decodes twice ("+" is a blank, escapes are UTF-8 bytes): links escape their values twice.
    static QString Decode(QStringView value);
    /// The in-app browser's parameters for an "inner" or "amberhide" link; absent (and logged as
    /// "Not a valid URL") when its address is missing or not http or https.
    static std::optional<WebBrowserParameters> GetWebViewParameters(const QUrl& uri);

protected:
    virtual void OnClick();
    /// The element's name in the usage event.
    virtual QString GetName() const;
    virtual void OpenNativeView(const QUrl& uri);

    /// The tap every element shares; OnClick overrides fall back to it.
    void BaseClick();
    static void OpenWebView(const QUrl& uri);
    static void OpenIntent(const QUrl& uri);
    static void Launch(const QString& url);
    static void NavigateToBrowser(WebBrowserParameters parameters);

private:
    QString _actionUri;
    QString _type;
    Tovrin::Common::RelayCommand _clickCommand{[this] { OnClick(); }};
};

} // namespace Tovrin::Search::App::ViewModels
