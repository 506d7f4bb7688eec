/*
 * Drives a Qt Multimedia camera and turns its signals into awaitable results. InitializeAsync
 * creates and starts the camera, and must come before the preview, grab and focus calls. From then
 * on frames reach FrameArrived, which serves waiting grabs and, once the preview runs, the view.
 * Two optional completions, _started and _nextFrame, link the waiting coroutines to the signals;
 * an error or closing settles both through Fail.
 */
#include "platform/QtCamera.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/async/Cancellation.h"
#include "platform/async/Delay.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"
#include "platform/async/TaskCompletionSource.h"

namespace Tovrin::Platform {

namespace {

class CameraException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

std::optional<CameraPanel> PanelOf(QCameraDevice::Position position)
{
    switch (position) {
    case QCameraDevice::FrontFace:
        return CameraPanel::Front;
    case QCameraDevice::BackFace:
        return CameraPanel::Back;
    case QCameraDevice::UnspecifiedPosition:
        break;
    }
    return std::nullopt;
}

/// A Qt Multimedia camera. Its frames arrive in a sink of its own, which keeps the latest for a
/// grab and passes each on to the view's sink while the preview runs.
class QtCameraCapture final : public CameraCapture
{
public:
    /// How long the camera may take to start.
    static constexpr std::chrono::seconds StartLimit{10};

    explicit QtCameraCapture(QObject* parent = nullptr);
    ~QtCameraCapture() override;

    QCoro::Task<> InitializeAsync(QByteArray deviceId) override;
    QSize PreviewSize() const override { return _previewSize; }
    QCoro::Task<> StartPreviewAsync() override;
    QCoro::Task<> StopPreviewAsync() override;
    QCoro::Task<QImage> GetPreviewFrameAsync() override;
    void SwitchFlashOff() override;
    bool IsAutoFocusSupported() const override;
    QCoro::Task<> FocusAsync() override;

protected:
    void OnClose() override;

private:
    QCoro::Task<> StartCameraAsync();
    void FrameArrived(const QVideoFrame& frame);
    void Fail(const std::exception_ptr& error);

    std::unique_ptr<QCamera> _camera;
    QMediaCaptureSession _session;
    QVideoSink _frames;
    QSize _previewSize;
    bool _previewing = false;
    // Holds a value only while a start is awaited.
    std::optional<Async::TaskCompletionSource<void>> _started;
    // Shared by all grabs that wait for the same frame.
    std::optional<Async::TaskCompletionSource<QImage>> _nextFrame;
};

/// The format nearest to 1280 x 720: sharp enough for small codes, small enough to decode at once.
std::optional<QCameraFormat> PreferredFormat(const QCameraDevice& device)
{
    std::optional<QCameraFormat> best;
    std::int64_t bestDistance = 0;
    for (const auto& format : device.videoFormats()) {
        const QSize size = format.resolution();
        // Compares pixel counts, not shapes. The target is 921600: 640 x 480 is 614400 away and
        // 1920 x 1080 is 1152000 away, so the smaller wins. On a tie the first listed stays, and a
        // device that lists no format gives nothing.
        const std::int64_t distance =
            std::abs(std::int64_t(size.width()) * size.height() - std::int64_t{1280} * 720);
        if (!best || distance < bestDistance) {
            best = format;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

QCoro::Task<std::vector<CameraDeviceInfo>> QtCamera::FindAllAsync()
{
    std::vector<CameraDeviceInfo> devices;
    for (const auto& device : QMediaDevices::videoInputs())
        devices.push_back({device.id(), device.description(), PanelOf(device.position())});
    co_return devices;
}

std::unique_ptr<CameraCapture> QtCamera::CreateCapture()
{
    return std::make_unique<QtCameraCapture>();
}

QtCameraCapture::QtCameraCapture(QObject* parent)
    : CameraCapture(parent)
{
    _session.setVideoSink(&_frames);
    connect(&_frames, &QVideoSink::videoFrameChanged, this, &QtCameraCapture::FrameArrived);
}

QtCameraCapture::~QtCameraCapture()
{
    // Closed here and not left to the base destructor, where a virtual call would no longer reach
    // this class's OnClose.
    Close();
}

QCoro::Task<> QtCameraCapture::InitializeAsync(QByteArray deviceId)
{
    ThrowIfClosed();
    const auto devices = QMediaDevices::videoInputs();
    const auto device = std::find_if(devices.begin(), devices.end(),
                                     [&deviceId](const QCameraDevice& d) { return d.id() == deviceId; });
    if (device == devices.end())
        throw CameraException("Camera not found");
    _camera = std::make_unique<QCamera>(*device);
    // Without a listed format the camera keeps its own choice, and the preview size is read once
    // it has started.
    if (const auto format = PreferredFormat(*device)) {
        _camera->setCameraFormat(*format);
        _previewSize = format->resolution();
    }
    connect(_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
        Fail(std::make_exception_ptr(CameraException(text.toStdString())));
    });
    connect(_camera.get(), &QCamera::activeChanged, this, [this](bool active) {
        if (active && _started)
            std::exchange(_started, std::nullopt)->TrySetResult();
    });
    _session.setCamera(_camera.get());
    co_await StartCameraAsync();
    if (_previewSize.isEmpty())
        _previewSize = _camera->cameraFormat().resolution();
}

QCoro::Task<> QtCameraCapture::StartCameraAsync()
{
    const Async::OwnerGuard alive(this);
    if (_camera->isActive())
        co_return;
    Async::TaskCompletionSource<void> started;
    // The field, the time limit and the wait below share this completion; the camera's start, an
    // error or the limit settles it, whichever comes first.
    _started = started;
    // A camera that never answers fails instead of leaving the page waiting.
    Async::CancellationSource limit;
    // The lambda takes its values as parameters, which the coroutine's frame keeps. Captures would
    // die with the temporary lambda at the first suspension.
    Async::Detach(
        [](Async::TaskCompletionSource<void> started, Async::CancellationToken token) -> QCoro::Task<> {
            co_await Async::Delay(StartLimit, token);
            started.TrySetException(std::make_exception_ptr(CameraException("The camera did not start")));
        }(started, limit.Token()));
    // Started only after _started is set, since activeChanged may come at once and would otherwise
    // go unnoticed.
    _camera->start();
    try {
        co_await alive(started.Task());
    } catch (...) {
        limit.Cancel();
        // The capture may be gone by now, so its field is touched only while it lives; limit and
        // started are locals and need no such check.
        if (alive.IsAlive())
            _started.reset();
        throw;
    }
    limit.Cancel();
    ThrowIfClosed();
}

QCoro::Task<> QtCameraCapture::StartPreviewAsync()
{
    ThrowIfClosed();
    co_await StartCameraAsync();
    // Set after the start has succeeded, so a failed start leaves the preview off.
    _previewing = true;
}

QCoro::Task<> QtCameraCapture::StopPreviewAsync()
{
    ThrowIfClosed();
    _previewing = false;
    // This stops the camera itself, so grabs are refused until StartPreviewAsync starts it again.
    _camera->stop();
    co_return;
}

QCoro::Task<QImage> QtCameraCapture::GetPreviewFrameAsync()
{
    const Async::OwnerGuard alive(this);
    ThrowIfClosed();
    if (!_camera->isActive())
        throw CameraException("The preview is not running");
    if (!_nextFrame)
        _nextFrame.emplace();
    // Waits on a copy, because FrameArrived empties the field before it settles the completion.
    // The frame is the next to arrive, not one from before the call.
    const QImage frame = co_await alive(Async::TaskCompletionSource<QImage>(*_nextFrame).Task());
    co_return Rotated(frame);
}

void QtCameraCapture::FrameArrived(const QVideoFrame& frame)
{
    // The view gets the frame as it came, while a grab is rotated.
    if (_previewing && VideoSink())
        VideoSink()->setVideoFrame(frame);
    // Frames are converted to an image only when a grab waits, which spares that work for the
    // rest.
    if (auto next = std::exchange(_nextFrame, std::nullopt))
        next->TrySetResult(frame.toImage());
}

void QtCameraCapture::SwitchFlashOff()
{
    // There is no camera before InitializeAsync or after closing; the call then does nothing.
    if (_camera && _camera->isFlashModeSupported(QCamera::FlashOff))
        _camera->setFlashMode(QCamera::FlashOff);
}

bool QtCameraCapture::IsAutoFocusSupported() const
{
    return _camera && _camera->isFocusModeSupported(QCamera::FocusModeAuto);
}

QCoro::Task<> QtCameraCapture::FocusAsync()
{
    ThrowIfClosed();
    _camera->setFocusMode(QCamera::FocusModeAuto);
    co_return;
}

// Ends whatever is waiting, be it a start, a grab or both; with nobody waiting the error is
// dropped.
void QtCameraCapture::Fail(const std::exception_ptr& error)
{
    if (auto started = std::exchange(_started, std::nullopt))
        started->TrySetException(error);
    if (auto next = std::exchange(_nextFrame, std::nullopt))
        next->TrySetException(error);
}

void QtCameraCapture::OnClose()
{
    _previewing = false;
    // Waiting coroutines learn of the closing first; then the session lets go of the camera before
    // it is destroyed.
    Fail(std::make_exception_ptr(CameraClosedException()));
    _session.setCamera(nullptr);
    _camera.reset();
}

} // namespace Tovrin::Platform
