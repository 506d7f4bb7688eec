#include "platform/ShellServices.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QStandardPaths>

#include "platform/Files.h"

namespace Tovrin::Platform {

ClipboardShareService::ClipboardShareService(IClipboard& clipboard, INoticePresenter& notices)
    : _clipboard(clipboard)
    , _notices(notices)
{}

void ClipboardShareService::ShareLink(const QUrl& link, const QString& title)
{
    static_cast<void>(title);
    _clipboard.SetText(link.toString(QUrl::FullyEncoded));
    _notices.ShowNotice(qtTrId("Platform.LinkCopied"));
}

void SystemClipboard::SetText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

WindowTile::WindowTile(QWindow& window)
    : _window(&window)
{}

void WindowTile::SetImage(const QImage& image)
{
    if (_window)
        _window->setIcon(QIcon(QPixmap::fromImage(image)));
}

PictureLibrary::PictureLibrary(QString folder)
    : _folder(std::move(folder))
{}

QString PictureLibrary::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString PictureLibrary::Save(const QString& fileName, const QByteArray& bytes)
{
    // Only the last part of the name counts, so that a name cannot leave the folder.
    const QFileInfo name(QFileInfo(fileName).fileName().isEmpty() ? QStringLiteral("picture") : fileName);
    const QString base =
        name.completeBaseName().isEmpty() ? QStringLiteral("picture") : name.completeBaseName();
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    if (!QDir(_folder).exists())
        EnsureFolder(_folder, 0755);
    return WriteNewFile(
        _folder,
        [&](int n) {
            return n == 1 ? base + suffix : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        },
        bytes, 0644);
}

void ProgressIndicator::SetBusy(bool busy)
{
    if (busy == _busy)
        return;
    _busy = busy;
    emit busyChanged();
}

void ProgressIndicator::SetValue(double value)
{
    if (value == _value)
        return;
    _value = value;
    emit valueChanged();
}

} // namespace Tovrin::Platform
