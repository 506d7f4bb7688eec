/*
 * Collects product identifiers by scanning folders of desktop entries anew at each call of
 * ProductIds, with nothing cached.
 */
#include "platform/InstalledPackages.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace Tovrin::Platform {
namespace {

/// The product identifier of one desktop entry, or an empty text.
QString ProductIdOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The '=' belongs to the match, so a longer key that merely begins with the same text is not
    // taken.
    const QByteArray key = QByteArray(DesktopEntryPackages::ProductIdKey) + '=';
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.startsWith(key))
            return QString::fromUtf8(line.mid(key.size())).trimmed();
    }
    return {};
}

} // namespace

DesktopEntryPackages::DesktopEntryPackages(QStringList folders)
    : _folders(std::move(folders))
{}

QStringList DesktopEntryPackages::DefaultFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

// Subfolders are searched too. An identifier found in two entries is listed twice, in the order of
// the folders.
QStringList DesktopEntryPackages::ProductIds() const
{
    QStringList ids;
    for (const QString& folder : _folders) {
        QDirIterator entries(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString id = ProductIdOf(entries.next());
            if (!id.isEmpty())
                ids.append(id);
        }
    }
    return ids;
}

} // namespace Tovrin::Platform
