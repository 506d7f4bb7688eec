#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class QVideoFrame;
class QVideoSink;

namespace Tovrin::Platform {

/// The side of the device that a camera looks out of.
enum class CameraPanel
{
    Front,
    Back,
};

struct CameraDeviceInfo
{
    QByteArray id;
    QString description;
    /// Absent when the system does not say (a desktop webcam): such a camera counts as the back
    /// one and its picture is not rotated.
    std::optional<CameraPanel> panel;
};

/// Raised by an operation on a capture that has been closed, also by one that was waiting when it
/// was closed.
class CameraClosedException : public std::runtime_error
{
public:
    CameraClosedException()
        : std::runtime_error("The camera has been closed")
    {}
};

/// One opened camera: its preview goes to the view's sink, and the frame being shown can be
/// grabbed. UI thread only. Closing it ends every wait on it with CameraClosedException.
class CameraCapture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Captures are opened by the camera")
    Q_MOC_INCLUDE(<QVideoSink>)
    Q_PROPERTY(QVideoSink* videoSink READ VideoSink WRITE SetVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(int rotation READ Rotation NOTIFY rotationChanged)

public:
    using QObject::QObject;

    /// Opens the camera of that id; throws when it cannot.
    virtual QCoro::Task<> InitializeAsync(QByteArray deviceId) = 0;
    /// The size of the frames that the camera delivers, before rotation.
    virtual QSize PreviewSize() const = 0;
    virtual QCoro::Task<> StartPreviewAsync() = 0;
    /// The preview keeps its last frame.
    virtual QCoro::Task<> StopPreviewAsync() = 0;
    /// The next frame of the running preview, rotated as it is shown.
    virtual QCoro::Task<QImage> GetPreviewFrameAsync() = 0;
    /// Turns the flash off where there is one.
    virtual void SwitchFlashOff() {}
    virtual bool IsAutoFocusSupported() const { return false; }
    /// One automatic focus pass.
    virtual QCoro::Task<> FocusAsync();
    /// Releases the camera; closing twice does nothing.
    void Close();
    bool IsClosed() const noexcept { return _closed; }

    /// Where the preview is shown: the view's sink, or none. It gets the frames as the camera
    /// delivers them; the view turns them by Rotation.
    QVideoSink* VideoSink() const;
    void SetVideoSink(QVideoSink* sink);
    /// Clockwise degrees, a multiple of 90, by which the shown preview and the grabbed frames are
    /// turned.
    int Rotation() const noexcept { return _rotation; }
    void SetPreviewRotation(int degrees);

signals:
    void videoSinkChanged();
    void rotationChanged();

protected:
    /// Releases the device; called once.
    virtual void OnClose() = 0;
    /// Throws CameraClosedException once closed.
    void ThrowIfClosed() const;
    QImage Rotated(QImage frame) const;

private:
    QPointer<QVideoSink> _videoSink;
    int _rotation = 0;
    bool _closed = false;
};

/// The device's cameras.
class ICamera
{
public:
    virtual ~ICamera() = default;
    virtual QCoro::Task<std::vector<CameraDeviceInfo>> FindAllAsync() = 0;
    /// A new, unopened capture.
    virtual std::unique_ptr<CameraCapture> CreateCapture() = 0;
};

/// A video frame of a picture, for a preview's sink.
QVideoFrame VideoFrameOf(const QImage& image);

} // namespace Tovrin::Platform
