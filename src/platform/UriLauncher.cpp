#include "platform/UriLauncher.h"

#include <algorithm>
#include <array>

#include <QDesktopServices>

#include "platform/WebUrl.h"

namespace Tovrin::Platform {

UriLauncher::UriLauncher(INoticePresenter& notices, Opener opener)
    : _notices(notices)
    , _opener(opener ? std::move(opener)
                     : Opener([](const QUrl& uri) { return QDesktopServices::openUrl(uri); }))
{}

void UriLauncher::SetInAppHandler(const QString& uri, std::function<void()> handler)
{
    _inApp.emplace(uri, std::move(handler));
}

namespace {

/// Besides web pages: mail, calls, messages, places, and what the app launches of its own (maps,
/// navigator, weather, the store, the location settings). QUrl keeps schemes in lower case.
constexpr std::array<QLatin1StringView, 9> OtherLaunchableSchemes = {
    QLatin1StringView("mailto"),
    QLatin1StringView("tel"),
    QLatin1StringView("sms"),
    QLatin1StringView("geo"),
    QLatin1StringView("tovrinmaps"),
    QLatin1StringView("tovrinnavi"),
    QLatin1StringView("tovrin.weather"),
    QLatin1StringView("ms-windows-store"),
    QLatin1StringView("ms-settings"),
};

} // namespace

bool UriLauncher::IsLaunchable(const QUrl& uri)
{
    if (!uri.isValid() || uri.isRelative())
        return false;
    if (IsWebUrl(uri))
        return true;
    const QString scheme = uri.scheme();
    return std::ranges::any_of(OtherLaunchableSchemes,
                               [&scheme](QLatin1StringView allowed) { return scheme == allowed; });
}

QUrl UriLauncher::PhoneUri(const QString& phoneNumber)
{
    return QUrl::fromEncoded("tel:" + QUrl::toPercentEncoding(phoneNumber, "+"), QUrl::StrictMode);
}

LaunchResult UriLauncher::Launch(const QUrl& uri)
{
    if (!uri.isValid() || uri.isRelative())
        return LaunchResult::InvalidUri;
    if (!IsLaunchable(uri)) {
        _notices.ShowNotice(qtTrId("Platform.LinkRefused"));
        return LaunchResult::Refused;
    }
    if (const auto handler = _inApp.constFind(uri.toString()); handler != _inApp.cend()) {
        (*handler)();
        return LaunchResult::InApp;
    }
    if (_opener(uri))
        return LaunchResult::Launched;
    _notices.ShowNotice(qtTrId("Platform.NoAppForLink"));
    return LaunchResult::NoHandler;
}

} // namespace Tovrin::Platform
