#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QImage>
#include <QPointer>

#include "platform/Camera.h"
#include "platform/async/TaskCompletionSource.h"

namespace Tovrin::Testing {

/// A capture driven by the test: it opens at once or when `holdOpening` is released, hands out
/// `frames` in turn (the last one again when they run out), and counts what it was asked.
class FakeCameraCapture final : public Platform::CameraCapture
{
public:
    struct Script
    {
        QSize previewSize{640, 480};
        std::vector<QImage> frames;
        bool autoFocus = false;
        /// Makes the opening or a frame grab fail with this error.
        std::optional<std::string> openingError;
        std::optional<std::string> frameError;
        /// Keeps InitializeAsync waiting until the test completes it.
        std::optional<Async::TaskCompletionSource<void>> holdOpening;
    };

    explicit FakeCameraCapture(std::shared_ptr<Script> script)
        : _script(std::move(script))
    {}

    QCoro::Task<> InitializeAsync(QByteArray deviceId) override
    {
        const QPointer<FakeCameraCapture> self(this);
        openedDevice = deviceId;
        if (_script->holdOpening)
            co_await Async::TaskCompletionSource<void>(*std::exchange(_script->holdOpening, std::nullopt))
                .Task();
        if (!self)
            co_return;
        if (_script->openingError)
            throw std::runtime_error(*_script->openingError);
        opened = true;
    }
    QSize PreviewSize() const override { return _script->previewSize; }
    QCoro::Task<> StartPreviewAsync() override
    {
        ThrowIfClosed();
        ++previewStarts;
        previewing = true;
        co_return;
    }
    QCoro::Task<> StopPreviewAsync() override
    {
        ThrowIfClosed();
        previewing = false;
        co_return;
    }
    QCoro::Task<QImage> GetPreviewFrameAsync() override
    {
        ThrowIfClosed();
        ++grabs;
        if (_script->frameError)
            throw std::runtime_error(*_script->frameError);
        if (_script->frames.empty())
            co_return QImage();
        const auto index = std::min<std::size_t>(_next++, _script->frames.size() - 1);
        co_return Rotated(_script->frames[index]);
    }
    void SwitchFlashOff() override { flashSwitchedOff = true; }
    bool IsAutoFocusSupported() const override { return _script->autoFocus; }
    QCoro::Task<> FocusAsync() override
    {
        ThrowIfClosed();
        ++focusRequests;
        co_return;
    }

    QByteArray openedDevice;
    bool opened = false;
    bool previewing = false;
    bool flashSwitchedOff = false;
    int previewStarts = 0;
    int grabs = 0;
    int focusRequests = 0;

protected:
    void OnClose() override { previewing = false; }

private:
    std::shared_ptr<Script> _script;
    std::size_t _next = 0;
};

/// The device's cameras as the test lists them; every capture made is kept (weakly) in `captures`.
class FakeCamera final : public Platform::ICamera
{
public:
    QCoro::Task<std::vector<Platform::CameraDeviceInfo>> FindAllAsync() override
    {
        ++enumerations;
        co_return std::vector(devices); // a copy: QCoro moves from a returned member
    }
    std::unique_ptr<Platform::CameraCapture> CreateCapture() override
    {
        auto capture = std::make_unique<FakeCameraCapture>(script);
        captures.emplace_back(capture.get());
        return capture;
    }

    /// The newest capture, or none.
    FakeCameraCapture* Last() const { return captures.empty() ? nullptr : captures.back().data(); }
    /// Captures that were opened and are neither closed nor gone.
    int OpenCount() const
    {
        int open = 0;
        for (const auto& capture : captures)
            open += capture && capture->opened && !capture->IsClosed() ? 1 : 0;
        return open;
    }

    std::vector<Platform::CameraDeviceInfo> devices{{"back", u"Back camera"_qs, Platform::CameraPanel::Back}};
    std::shared_ptr<FakeCameraCapture::Script> script = std::make_shared<FakeCameraCapture::Script>();
    std::vector<QPointer<FakeCameraCapture>> captures;
    int enumerations = 0;
};

} // namespace Tovrin::Testing
