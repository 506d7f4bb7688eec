#include "platform/UriLauncher.h"

#include <QDesktopServices>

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

bool UriLauncher::IsLaunchable(const QUrl& uri)
{
    if (!uri.isValid() || uri.isRelative())
        return false;
    const QString scheme = uri.scheme();
    return scheme != QLatin1String("file") && scheme != QLatin1String("qrc");
}

QUrl UriLauncher::PhoneUri(const QString& phoneNumber)
{
    return QUrl::fromEncoded("tel:" + QUrl::toPercentEncoding(phoneNumber, "+"), QUrl::StrictMode);
}

LaunchResult UriLauncher::Launch(const QUrl& uri)
{
    if (!IsLaunchable(uri))
        return LaunchResult::InvalidUri;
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
