#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include "platform/NoticePresenter.h"

namespace Tovrin::Platform {

/// Shares a link with other programs.
class IShareService
{
public:
    virtual ~IShareService() = default;
    virtual void ShareLink(const QUrl& link, const QString& title) = 0;
};

/// The system clipboard, for text.
class IClipboard
{
public:
    virtual ~IClipboard() = default;
    virtual void SetText(const QString& text) = 0;
};

class SystemClipboard final : public IClipboard
{
public:
    void SetText(const QString& text) override;
};

/// Sharing by the clipboard: the link is copied and a notice says so.
class ClipboardShareService final : public IShareService
{
public:
    ClipboardShareService(IClipboard& clipboard, INoticePresenter& notices);
    void ShareLink(const QUrl& link, const QString& title) override;

private:
    IClipboard& _clipboard;
    INoticePresenter& _notices;
};

/// The app's tile: on the desktop, the window's icon.
class ITile
{
public:
    virtual ~ITile() = default;
    virtual void SetImage(const QImage& image) = 0;
};

class WindowTile final : public ITile
{
public:
    explicit WindowTile(QWindow& window);
    void SetImage(const QImage& image) override;

private:
    QPointer<QWindow> _window;
};

/// Where saved pictures go.
class IPictureLibrary
{
public:
    virtual ~IPictureLibrary() = default;
    /// Saves the bytes under the file name, or under a numbered variant of it when that is taken,
    /// and returns the path; throws StorageException when it cannot.
    virtual QString Save(const QString& fileName, const QByteArray& bytes) = 0;
};

/// The XDG pictures folder (or a given folder).
class PictureLibrary final : public IPictureLibrary
{
public:
    explicit PictureLibrary(QString folder = DefaultFolder());
    static QString DefaultFolder();
    QString Save(const QString& fileName, const QByteArray& bytes) override;

private:
    QString _folder;
};

/// The thin progress indicator atop the window: busy while work runs, with an optional share
/// done (0 to 1; a negative value shows an indeterminate bar).
class ProgressIndicator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The progress indicator belongs to the application")
    Q_PROPERTY(bool busy READ IsBusy WRITE SetBusy NOTIFY busyChanged)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    using QObject::QObject;

    bool IsBusy() const { return _busy; }
    void SetBusy(bool busy);
    double Value() const { return _value; }
    void SetValue(double value);

signals:
    void busyChanged();
    void valueChanged();

private:
    bool _busy = false;
    double _value = -1;
};

/// The app's view on the screen: full screen while a page plays full-screen content.
class IApplicationView
{
public:
    virtual ~IApplicationView() = default;
    /// Whether the view went full screen.
    virtual bool TryEnterFullScreenMode() = 0;
    virtual void ExitFullScreenMode() = 0;
};

/// Optional hardware that a desktop does not have.
struct DeviceCapabilities
{
    static constexpr bool HasVibration() { return false; }
    static constexpr bool HasRotationLock() { return false; }
};

} // namespace Tovrin::Platform
