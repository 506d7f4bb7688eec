/*
 * Carries out a tap: the command calls the virtual OnClick, whose default is BaseClick, and that
 * sends the usage event, parses the stored link and picks a handler by its scheme. Inner and
 * amberhide links carry the address and the title colours in their query, an intent carries its
 * fallback address in its fragment, and GetParamValue reads both. The link and the type name are
 * set in the constructor and not changed here.
 */
#include "app/ViewModels/Kavlo/KavloBlockViewModel.h"

#include "app/Container.h"
#include "app/ViewModels/ElementUtils.h"
#include "base/Common/ILauncher.h"
#include "base/Common/Logger.h"
#include "base/Common/UriUtils.h"
#include "base/UI/ColorUtils.h"

namespace Tovrin::Search::App::ViewModels {

using Tovrin::Common::Logger;

KavloBlockViewModel::KavloBlockViewModel(const Kavlo::Models::KavloBlockModel& model, QStringView type)
    : _actionUri(model.ActionUri)
    , _type(type.toString())
{}

void KavloBlockViewModel::OnClick()
{
    BaseClick();
}

QString KavloBlockViewModel::GetName() const
{
    return ElementUtils::GetElementId(_type);
}

void KavloBlockViewModel::OpenNativeView(const QUrl& uri)
{
    static_cast<void>(uri);
}

void KavloBlockViewModel::BaseClick()
{
    // Every tap is counted, also one that leads nowhere.
    Logger::SendEvent(u"Kavlo: %1 tap"_qs.arg(GetName()));
    const auto uri = Tovrin::Common::UriUtils::ToAbsoluteUri(_actionUri);
    if (!uri)
        return;
    // QUrl keeps the scheme in lower case, so these lower-case comparisons also match a link
    // written in capitals.
    const QString scheme = uri->scheme();
    if (scheme == u"http" || scheme == u"https")
        Launch(uri->toString(QUrl::FullyEncoded));
    else if (scheme == u"inner" || scheme == u"amberhide")
        OpenWebView(*uri);
    else if (scheme == u"intent")
        OpenIntent(*uri);
    else if (scheme == u"native")
        OpenNativeView(*uri);
}

std::optional<WebBrowserParameters> KavloBlockViewModel::GetWebViewParameters(const QUrl& uri)
{
    // The query is taken still escaped, so that an escaped "&" inside a value does not split it;
    // each value is decoded after the split.
    const QString query = uri.query(QUrl::FullyEncoded);
    const auto url = GetParamValue(query, UrlKey);
    // Only a web address opens in the browser: another scheme there (file:, javascript:) would
    // have the page load something that is no web page.
    const auto address = url ? Tovrin::Common::UriUtils::ToAbsoluteUri(*url) : std::nullopt;
    if (!address || (address->scheme() != u"http" && address->scheme() != u"https")) {
        Logger::SendError(u"Not a valid URL"_qs);
        return std::nullopt;
    }
    WebBrowserParameters parameters;
    parameters.Url = *url;
    const auto colour = [&](QStringView key) -> std::optional<QColor> {
        const auto value = GetParamValue(query, key);
        return value ? UI::ColorUtils::FromHexString(*value) : std::nullopt;
    };
    // A colour that is missing or does not parse leaves the default of WebBrowserParameters in
    // place; it does not stop the page from opening.
    if (const auto foreground = colour(TitleForegroundColorKey))
        parameters.TitleForegroundColor = *foreground;
    if (const auto background = colour(TitleBackgroundColorKey))
        parameters.TitleBackgroundColor = *background;
    parameters.IsTitleVisible = true;
    return parameters;
}

void KavloBlockViewModel::OpenWebView(const QUrl& uri)
{
    if (auto parameters = GetWebViewParameters(uri))
        NavigateToBrowser(std::move(*parameters));
}

void KavloBlockViewModel::OpenIntent(const QUrl& uri)
{
    // The entries of an intent's fragment are split at ";", so
    // "Intent;S.browser_fallback_url=X;end" yields X.
    const auto address = GetParamValue(uri.fragment(QUrl::FullyEncoded), FallbackUrlKey, u';');
    // No address is the launcher's to report.
    Launch(address.value_or(QString()));
}

void KavloBlockViewModel::Launch(const QString& url)
{
    Container::Get<Tovrin::Common::ILauncher>()->Launch(url);
}

void KavloBlockViewModel::NavigateToBrowser(WebBrowserParameters parameters)
{
    // The browser page brings the navigator; without it the link is reported, not lost silently.
    if (const auto navigator = Container::Get<Mvvm::Container>()->TryGet<IWebBrowserNavigator>())
        navigator->Navigate(std::move(parameters));
    else
        Logger::SendError(u"The in-app browser is not available"_qs);
}

std::optional<QString> KavloBlockViewModel::GetParamValue(QStringView query, QStringView paramName,
                                                          QChar separator)
{
    for (const auto part : query.tokenize(separator)) {
        // The name must stand at the start of an entry, in the same case: in "myurl=1&url=x" the
        // key "url=" skips the first entry and returns "x". An entry with nothing after the "="
        // gives an empty string, not an absent one.
        if (part.startsWith(paramName))
            return Decode(part.mid(paramName.size()));
    }
    return std::nullopt;
}

QString KavloBlockViewModel::Decode(QStringView value)
{
    const auto once = [](QString text) {
        // "+" has to be replaced before the escapes are decoded, or a plus that comes from "%2B"
        // would turn into a blank in the same pass. Over the two passes "a%252Bb" becomes "a%2Bb"
        // and then "a+b".
        text.replace(u'+', u' ');
        return QUrl::fromPercentEncoding(text.toUtf8());
    };
    return once(once(value.toString()));
}

} // namespace Tovrin::Search::App::ViewModels
