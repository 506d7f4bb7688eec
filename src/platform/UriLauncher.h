#pragma once

#include <functional>

#include <QHash>
#include <QUrl>

#include "platform/NoticePresenter.h"

namespace Tovrin::Platform {

enum class LaunchResult
{
    Launched,   ///< handed to the program that the desktop picks for it
    InApp,      ///< an address that the app handles itself
    InvalidUri, ///< not an absolute URI (a bare path, a relative reference); nothing is opened
    Refused,    ///< a scheme that the app does not hand on (javascript:, data:, file:); the user got a short
                ///< notice
    NoHandler   ///< no program takes it; the user got a short notice
};

/// Hands a URI to another program: browsers, maps, the dialer, the store.
class IUriLauncher
{
public:
    virtual ~IUriLauncher() = default;
    virtual LaunchResult Launch(const QUrl& uri) = 0;
};

/// The launcher over the desktop's URL handlers; it never runs a shell. It is the one gate of
/// every address that the app hands to another program, wherever the address came from.
class UriLauncher final : public IUriLauncher
{
public:
    using Opener = std::function<bool(const QUrl&)>;
    /// The opener is the desktop's (QDesktopServices::openUrl) unless one is given.
    explicit UriLauncher(INoticePresenter& notices, Opener opener = {});

    /// Lets the app handle one exact URI itself (the location privacy page asks for consent again).
    void SetInAppHandler(const QString& uri, std::function<void()> handler);
    LaunchResult Launch(const QUrl& uri) override;

    /// True for the addresses that the app hands on: web pages (http and https with a host),
    /// mailto:, tel:, sms:, geo:, and the schemes of the companion apps, the store and the
    /// system settings that the app launches itself. Everything else is refused: javascript:,
    /// data:, file:, qrc:, relative references and bare paths among them.
    static bool IsLaunchable(const QUrl& uri);
    /// The tel: URI of a phone number, every character but digits, letters, "+" and "-._~"
    /// percent-encoded.
    static QUrl PhoneUri(const QString& phoneNumber);

private:
    INoticePresenter& _notices;
    Opener _opener;
    QHash<QString, std::function<void()>> _inApp;
};

} // namespace Tovrin::Platform
