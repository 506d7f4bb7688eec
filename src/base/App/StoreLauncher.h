#pragma once

#include <QString>
#include <QUrl>

namespace Tovrin::App {

/// The addresses of the app's pages in the store.
class StoreLauncher
{
public:
    StoreLauncher() = delete;

    /// The other apps of the publisher.
    static QUrl PublisherAppsUri();
    /// The review page of the package with that family name.
    static QUrl ReviewUri(const QString& packageFamilyName);
};

} // namespace Tovrin::App
