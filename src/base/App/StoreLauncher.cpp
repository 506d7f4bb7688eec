#include "base/App/StoreLauncher.h"

namespace Tovrin::App {

QUrl StoreLauncher::PublisherAppsUri()
{
    return QUrl(QStringLiteral("ms-windows-store:search?publisher=Tovrin"));
}

QUrl StoreLauncher::ReviewUri(const QString& packageFamilyName)
{
    return QUrl(u"ms-windows-store:review?PFN="_qs +
                QString::fromLatin1(QUrl::toPercentEncoding(packageFamilyName)));
}

} // namespace Tovrin::App
