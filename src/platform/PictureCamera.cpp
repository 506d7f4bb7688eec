/*
 * Stands in for a camera by serving one picture file through the capture interface.
 * InitializeAsync loads the picture, StartPreviewAsync puts it into the view's sink, and
 * GetPreviewFrameAsync returns it rotated. Closing drops the picture.
 */
#include "platform/PictureCamera.h"

#include <QFileInfo>
#include <QImageReader>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/async/OwnerGuard.h"
#include "platform/async/RunOnPool.h"

namespace Tovrin::Platform {

namespace {

constexpr char PictureDeviceId[] = "picture";

class PictureException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace

PictureCamera::PictureCamera(QString path)
    : _path(std::move(path))
{}

QCoro::Task<std::vector<CameraDeviceInfo>> PictureCamera::FindAllAsync()
{
    co_return std::vector<CameraDeviceInfo>{{PictureDeviceId, QFileInfo(_path).fileName(), std::nullopt}};
}

std::unique_ptr<CameraCapture> PictureCamera::CreateCapture()
{
    return std::make_unique<PictureCameraCapture>(_path);
}

PictureCameraCapture::PictureCameraCapture(QString path, QObject* parent)
    : CameraCapture(parent)
    , _path(std::move(path))
{
    // The sink may be set before or after the preview starts; ShowPicture runs on both events, and
    // the later one shows the picture.
    connect(this, &CameraCapture::videoSinkChanged, this, &PictureCameraCapture::ShowPicture);
}

QCoro::Task<> PictureCameraCapture::InitializeAsync(QByteArray deviceId)
{
    const Async::OwnerGuard alive(this);
    ThrowIfClosed();
    if (deviceId != PictureDeviceId)
        throw PictureException("Camera not found");
    // The file is read on the pool with a copy of the path, so the work there does not touch this
    // object.
    QImage picture = co_await alive(Async::RunOnPool([path = _path] {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        QImage image = reader.read();
        if (image.isNull())
            throw PictureException("The camera's picture cannot be read: " +
                                   reader.errorString().toStdString());
        return image.convertToFormat(QImage::Format_RGB32);
    }));
    // The capture may have been closed during the wait; storing the picture then would undo what
    // OnClose cleared.
    ThrowIfClosed();
    _picture = std::move(picture);
}

QCoro::Task<> PictureCameraCapture::StartPreviewAsync()
{
    ThrowIfClosed();
    _previewing = true;
    ShowPicture();
    co_return;
}

QCoro::Task<> PictureCameraCapture::StopPreviewAsync()
{
    ThrowIfClosed();
    _previewing = false;
    co_return;
}

QCoro::Task<QImage> PictureCameraCapture::GetPreviewFrameAsync()
{
    ThrowIfClosed();
    // Grabs need a running preview, as with a real camera, although the picture is already loaded.
    if (!_previewing)
        throw PictureException("The preview is not running");
    co_return Rotated(_picture);
}

void PictureCameraCapture::ShowPicture()
{
    // One frame is enough, because the picture does not change.
    if (_previewing && VideoSink())
        VideoSink()->setVideoFrame(VideoFrameOf(_picture)); // the view turns it by the rotation
}

void PictureCameraCapture::OnClose()
{
    _previewing = false;
    _picture = {};
}

} // namespace Tovrin::Platform
