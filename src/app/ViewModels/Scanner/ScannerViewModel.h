#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include <QImage>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "app/ViewModels/IBackHandler.h"
#include "app/ViewModels/Scanner/BarcodeReader.h"
#include "base/Common/ILauncher.h"
#include "base/Common/RelayCommand.h"
#include "base/Hardware/IDeviceInfoProvider.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/Camera.h"
#include "platform/ShellServices.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Timer.h"
#include "platform/mvvm/EventAggregator.h"
#include "platform/mvvm/NavigationService.h"
#include "platform/mvvm/Screen.h"

namespace Tovrin::Search::App::ViewModels {

/// The scanner page: the back camera's live preview, a frame grabbed and decoded (off the UI
/// thread) every 200 ms until a code is read, then the frozen frame with its text, which can be
/// opened when it is a link, copied, or searched. The camera runs only while the page is shown
/// and the app is not suspended; it starts again a second after a resumption. UI thread only.
class ScannerViewModel final : public Mvvm::Screen, public IBackHandler
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString message READ Message NOTIFY messageChanged)
    Q_PROPERTY(Tovrin::Platform::CameraCapture* capture READ Capture NOTIFY captureChanged)
    Q_PROPERTY(QImage image READ Image NOTIFY imageChanged)
    Q_PROPERTY(QString result READ Result NOTIFY resultChanged)
    Q_PROPERTY(bool hasResult READ HasResult NOTIFY hasResultChanged)
    Q_PROPERTY(bool isCopyVisible READ IsCopyVisible NOTIFY isCopyVisibleChanged)
    Q_PROPERTY(bool isOpenVisible READ IsOpenVisible NOTIFY isOpenVisibleChanged)
    Q_PROPERTY(bool isSearchVisible READ IsSearchVisible NOTIFY isSearchVisibleChanged)
    Q_PROPERTY(double height READ Height NOTIFY heightChanged)
    Q_PROPERTY(double width READ Width NOTIFY widthChanged)
    Q_PROPERTY(Tovrin::Mvvm::Command* copyCommand READ CopyCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* openCommand READ OpenCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* searchCommand READ SearchCommand CONSTANT)

public:
    /// The pause before each frame grab.
    static constexpr std::chrono::milliseconds DecodeInterval{200};
    /// The vibration on success, where the device has one.
    static constexpr std::chrono::milliseconds VibrationInterval{500};
    /// The wait after a resumption before the camera starts again.
    static constexpr std::chrono::seconds ResumeDelay{1};

    ScannerViewModel(Hardware::IDeviceInfoProvider& deviceInfoProvider,
                     Mvvm::EventAggregator& eventAggregator, Tovrin::Common::ILauncher& launcher,
                     Mvvm::NavigationService& navigationService, Platform::ICamera& camera,
                     Platform::IClipboard& clipboard, Platform::IApplicationLifecycle& lifecycle);
    ~ScannerViewModel() override;

    const QString& Message() const noexcept { return _message; }
    /// The camera of the last Initialize, closed after Deinitialize; none before.
    Platform::CameraCapture* Capture() const noexcept { return _capture.get(); }
    /// The frame in which the code was found.
    const QImage& Image() const noexcept { return _image; }
    const QString& Result() const noexcept { return _result; }
    bool HasResult() const noexcept { return _hasResult; }
    bool IsCopyVisible() const noexcept { return _isCopyVisible; }
    bool IsOpenVisible() const noexcept { return _isOpenVisible; }
    bool IsSearchVisible() const noexcept { return _isSearchVisible; }
    /// The preview's size in logical pixels: the screen's width, and at least the screen's height.
    double Height() const noexcept { return _height; }
    double Width() const noexcept { return _width; }

    Mvvm::Command* CopyCommand() { return &_copyCommand; }
    Mvvm::Command* OpenCommand() { return &_openCommand; }
    Mvvm::Command* SearchCommand() { return &_searchCommand; }

    /// Starts the camera and the scanning; returns at once. A camera already open is closed first.
    void Initialize();
    /// Closes the camera, also one that is still starting, and ends the scanning.
    void Deinitialize();
    /// With a result shown: clears it, keeps the page and scans again.
    void OnBack(CancelEventArgs& args) override;
    /// The page's own back arrow: leaves the page, a result shown or not. (The system's back
    /// request clears a result first; with the code still in view it would be read again at once.)
    Q_INVOKABLE void goBack();

signals:
    void messageChanged();
    void captureChanged();
    void imageChanged();
    void resultChanged();
    void hasResultChanged();
    void isCopyVisibleChanged();
    void isOpenVisibleChanged();
    void isSearchVisibleChanged();
    void heightChanged();
    void widthChanged();

protected:
    /// The page is shown: the camera starts, and follows suspension and resumption.
    void OnActivate() override;
    /// The page is left: the camera is closed and a pending restart is dropped.
    void OnDeactivate(bool close) override;

private:
    using CapturePtr = std::shared_ptr<Platform::CameraCapture>;

    QCoro::Task<> InitializeAsync(std::uint64_t session);
    QCoro::Task<CapturePtr> InitializeCaptureAsync(std::uint64_t session);
    void StartCapture();
    QCoro::Task<> ScanAsync(std::uint64_t session, CapturePtr capture, Async::CancellationToken token);
    void StartFocus(const CapturePtr& capture);
    QCoro::Task<> FocusAsync(CapturePtr capture);
    /// Ends the current session: its waits end and its loop stops.
    void EndSession();
    bool IsCurrent(std::uint64_t session) const noexcept { return session == _session; }

    void OnSuspending();
    void OnResuming();

    void SetMessage(QString message)
    {
        SetProperty(_message, std::move(message), &ScannerViewModel::messageChanged);
    }
    void SetCapture(CapturePtr capture);
    void SetImage(QImage image);
    void SetResult(QString result);
    void OnResultChanged(const QString& result);
    void SetHasResult(bool value) { SetProperty(_hasResult, value, &ScannerViewModel::hasResultChanged); }
    void SetIsCopyVisible(bool value)
    {
        SetProperty(_isCopyVisible, value, &ScannerViewModel::isCopyVisibleChanged);
    }
    void SetIsOpenVisible(bool value)
    {
        SetProperty(_isOpenVisible, value, &ScannerViewModel::isOpenVisibleChanged);
    }
    void SetIsSearchVisible(bool value)
    {
        SetProperty(_isSearchVisible, value, &ScannerViewModel::isSearchVisibleChanged);
    }
    void SetHeight(double value) { SetProperty(_height, value, &ScannerViewModel::heightChanged); }
    void SetWidth(double value) { SetProperty(_width, value, &ScannerViewModel::widthChanged); }

    void OnCopyCommand();
    void OnOpenCommand();
    void OnSearchCommand();
    static void SendEvent(const QString& action);

    QString _message;
    CapturePtr _capture;
    QImage _image;
    QString _result;
    bool _hasResult = false;
    bool _isCopyVisible = false;
    bool _isOpenVisible = false;
    bool _isSearchVisible = false;
    double _height = 0;
    double _width = 0;

    Hardware::IDeviceInfoProvider& _deviceInfoProvider;
    Mvvm::EventAggregator& _eventAggregator;
    Tovrin::Common::ILauncher& _launcher;
    Mvvm::NavigationService& _navigationService;
    Platform::ICamera& _camera;
    Platform::IClipboard& _clipboard;
    Platform::IApplicationLifecycle& _lifecycle;

    std::shared_ptr<const BarcodeReader> _reader;
    QSizeF _frameSize;
    bool _isFocusSupported = false;
    bool _isFocusing = false;

    /// Each Initialize and Deinitialize begins a new session; work of an earlier one stops.
    std::uint64_t _session = 0;
    std::unique_ptr<Async::CancellationSource> _sessionEnd;
    /// The capture being opened, so that leaving closes it too.
    CapturePtr _opening;
    /// The session whose scanning loop runs, or 0.
    std::uint64_t _scanningSession = 0;
    Async::Timer _resumeTimer;
    QMetaObject::Connection _suspendingConnection;
    QMetaObject::Connection _resumingConnection;

    Tovrin::Common::RelayCommand _copyCommand;
    Tovrin::Common::RelayCommand _openCommand;
    Tovrin::Common::RelayCommand _searchCommand;
};

} // namespace Tovrin::Search::App::ViewModels
