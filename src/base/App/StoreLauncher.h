#pragma once

#include <QString>
#include <QUrl>

#include "base/Common/ILauncher.h"
#include "platform/DeviceFacts.h"

namespace Tovrin::App {

class IStoreLauncher
{
public:
    virtual ~IStoreLauncher() = default;
    virtual void ReviewApp() = 0;
    virtual void ShowPublisherApps() = 0;
};

/// The app's pages in the store, opened through the launcher.
class StoreLauncher final : public IStoreLauncher
{
public:
    StoreLauncher(Common::ILauncher& launcher, const Platform::IPackageInfo& package)
        : _launcher(launcher)
        , _package(package)
    {}

    void ReviewApp() override
    {
        _launcher.Launch(ReviewUri(_package.FamilyName()).toString(QUrl::FullyEncoded));
    }
    void ShowPublisherApps() override { _launcher.Launch(PublisherAppsUri().toString(QUrl::FullyEncoded)); }

    /// The other apps of the publisher.
    static QUrl PublisherAppsUri();
    /// The review page of the package with that family name.
    static QUrl ReviewUri(const QString& packageFamilyName);

private:
    Common::ILauncher& _launcher;
    const Platform::IPackageInfo& _package;
};

} // namespace Tovrin::App
