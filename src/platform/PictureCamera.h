#pragma once

#include "platform/Camera.h"

namespace Tovrin::Platform {

/// A camera that sees one picture file (the deployment's `device.cameraImage`), for machines
/// without one. Its side is not stated, so it counts as the back camera and is not rotated.
class PictureCamera final : public ICamera
{
public:
    explicit PictureCamera(QString path);

    QCoro::Task<std::vector<CameraDeviceInfo>> FindAllAsync() override;
    std::unique_ptr<CameraCapture> CreateCapture() override;

private:
    QString _path;
};

/// The capture of a picture: every frame is the picture; opening fails when it cannot be read.
class PictureCameraCapture final : public CameraCapture
{
    Q_OBJECT

public:
    explicit PictureCameraCapture(QString path, QObject* parent = nullptr);

    QCoro::Task<> InitializeAsync(QByteArray deviceId) override;
    QSize PreviewSize() const override { return _picture.size(); }
    QCoro::Task<> StartPreviewAsync() override;
    QCoro::Task<> StopPreviewAsync() override;
    QCoro::Task<QImage> GetPreviewFrameAsync() override;

protected:
    void OnClose() override;

private:
    void ShowPicture();

    QString _path;
    QImage _picture;
    bool _previewing = false;
};

} // namespace Tovrin::Platform
