#include "platform/Camera.h"

#include <cstring>

#include <QTransform>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

namespace Tovrin::Platform {

QCoro::Task<> CameraCapture::FocusAsync()
{
    ThrowIfClosed();
    co_return;
}

void CameraCapture::Close()
{
    if (std::exchange(_closed, true))
        return;
    OnClose();
}

QVideoSink* CameraCapture::VideoSink() const
{
    return _videoSink;
}

void CameraCapture::SetVideoSink(QVideoSink* sink)
{
    if (_videoSink == sink)
        return;
    _videoSink = sink;
    emit videoSinkChanged();
}

void CameraCapture::SetPreviewRotation(int degrees)
{
    degrees = ((degrees % 360) + 360) % 360;
    if (_rotation == degrees)
        return;
    _rotation = degrees;
    emit rotationChanged();
}

void CameraCapture::ThrowIfClosed() const
{
    if (_closed)
        throw CameraClosedException();
}

QImage CameraCapture::Rotated(QImage frame) const
{
    if (_rotation == 0)
        return frame;
    return frame.transformed(QTransform().rotate(_rotation));
}

QVideoFrame VideoFrameOf(const QImage& image)
{
    // Both formats lie in memory as R, G, B, X bytes on a machine of either byte order.
    const QImage source = image.convertToFormat(QImage::Format_RGBX8888);
    QVideoFrame frame(QVideoFrameFormat(source.size(), QVideoFrameFormat::Format_RGBX8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    const auto lineBytes = static_cast<std::size_t>(source.width()) * 4;
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(frame.bits(0) + static_cast<qsizetype>(y) * frame.bytesPerLine(0),
                    source.constScanLine(y), lineBytes);
    frame.unmap();
    return frame;
}

} // namespace Tovrin::Platform
