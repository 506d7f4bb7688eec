/*
 * Drives the camera from opening to a decoded text, as a chain of coroutines on the view model.
 * Initialize begins a session, InitializeCaptureAsync opens and measures the camera, and ScanAsync
 * then grabs frames until one decodes. Every start, stop or suspension raises the session number
 * and cancels the old token, and resumed work compares its number before it changes what is shown.
 * A result blocks further scanning until OnBack clears it. Open and search queue their work on the
 * navigation service, because the page ends when it goes back.
 */
#include "app/ViewModels/Scanner/ScannerViewModel.h"

#include <algorithm>

#include <QMetaObject>

#include "app/Resources/ScannerStrings.h"
#include "app/ViewModels/SearchMessage.h"
#include "base/Common/Logger.h"
#include "base/Common/UriUtils.h"
#include "base/Common/VibrationUtils.h"
#include "platform/UriLauncher.h"
#include "platform/async/Delay.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"
#include "platform/async/RunOnPool.h"

namespace Tovrin::Search::App::ViewModels {

using Resources::ScannerStrings;
using Tovrin::Common::Logger;

namespace {

// IsSessionEnd does not count this as an ending, so InitializeAsync logs it and shows the failure
// message.
class CameraNotFoundException : public std::runtime_error
{
public:
    CameraNotFoundException()
        : std::runtime_error("Camera not found")
    {}
};

/// The closed camera and a cancelled wait are how a session ends, not failures.
bool IsSessionEnd(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Platform::CameraClosedException&) {
        return true;
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

ScannerViewModel::ScannerViewModel(Hardware::IDeviceInfoProvider& deviceInfoProvider,
                                   Mvvm::EventAggregator& eventAggregator,
                                   Tovrin::Common::ILauncher& launcher,
                                   Mvvm::NavigationService& navigationService, Platform::ICamera& camera,
                                   Platform::IClipboard& clipboard,
                                   Platform::IApplicationLifecycle& lifecycle)
    : _message(ScannerStrings::InitializingMessage())
    , _deviceInfoProvider(deviceInfoProvider)
    , _eventAggregator(eventAggregator)
    , _launcher(launcher)
    , _navigationService(navigationService)
    , _camera(camera)
    , _clipboard(clipboard)
    , _lifecycle(lifecycle)
    , _reader(std::make_shared<const BarcodeReader>())
    , _sessionEnd(std::make_unique<Async::CancellationSource>())
    , _copyCommand([this] { OnCopyCommand(); })
    , _openCommand([this] { OnOpenCommand(); })
    , _searchCommand([this] { OnSearchCommand(); })
{
    connect(&_resumeTimer, &Async::Timer::timeout, this, [this] {
        if (IsActive())
            Initialize();
    });
}

ScannerViewModel::~ScannerViewModel()
{
    disconnect(_suspendingConnection);
    disconnect(_resumingConnection);
    EndSession();
}

// ---- The page's lifetime ----

void ScannerViewModel::OnActivate()
{
    // Both connections are kept so that OnDeactivate can drop them; otherwise a page shown twice
    // would handle each suspension twice.
    _suspendingConnection = connect(&_lifecycle, &Platform::IApplicationLifecycle::suspending, this,
                                    &ScannerViewModel::OnSuspending);
    _resumingConnection =
        connect(&_lifecycle, &Platform::IApplicationLifecycle::resuming, this, &ScannerViewModel::OnResuming);
    Initialize();
}

void ScannerViewModel::OnDeactivate(bool close)
{
    static_cast<void>(close);
    _resumeTimer.Stop();
    disconnect(_suspendingConnection);
    disconnect(_resumingConnection);
    Deinitialize();
}

void ScannerViewModel::OnSuspending()
{
    // The app may be suspended again within the restart delay. The page is still active then, so
    // the timer's own check would not hold the camera back.
    _resumeTimer.Stop();
    Deinitialize();
}

void ScannerViewModel::OnResuming()
{
    // One restart, however often the app resumes within the delay.
    _resumeTimer.Start(ResumeDelay);
}

// ---- Camera ----

void ScannerViewModel::EndSession()
{
    // The number rises before anything is cancelled or closed, so work woken by those calls
    // already finds its session out of date. A cancelled source stays cancelled, hence a new one
    // for the next session.
    ++_session;
    _sessionEnd->Cancel();
    _sessionEnd = std::make_unique<Async::CancellationSource>();
    if (_opening)
        _opening->Close();
}

void ScannerViewModel::Initialize()
{
    EndSession();
    if (_capture && !_capture->IsClosed())
        _capture->Close();
    if (!_hasResult)
        SetMessage(ScannerStrings::InitializingMessage());
    // EndSession has just raised the number, so this start carries the new session and an earlier
    // one still waiting is stale.
    Async::Detach(InitializeAsync(_session));
}

void ScannerViewModel::Deinitialize()
{
    EndSession();
    if (!_capture)
        return;
    // A camera that fails to close is logged, so leaving the page or suspending still runs to its
    // end.
    try {
        _capture->Close();
    } catch (...) {
        Logger::SendError(std::current_exception());
    }
}

QCoro::Task<> ScannerViewModel::InitializeAsync(std::uint64_t session)
{
    const Async::OwnerGuard alive(this);
    try {
        auto capture = co_await alive(InitializeCaptureAsync(session));
        SetCapture(std::move(capture));
        SetMessage(ScannerStrings::ScanningMessage());
        StartCapture();
    } catch (...) {
        // The view model may be destroyed during an await, so IsAlive is asked before any member
        // is touched.
        const auto error = std::current_exception();
        // The page was left or the app suspended while the camera started: nothing to report.
        if (!alive.IsAlive() || !IsCurrent(session))
            co_return;
        // A camera closed by something else while this session is still current is not logged, but
        // the failure message is shown.
        if (!IsSessionEnd(error))
            Logger::SendError(error);
        SetMessage(ScannerStrings::FailureMessage());
    }
}

QCoro::Task<ScannerViewModel::CapturePtr> ScannerViewModel::InitializeCaptureAsync(std::uint64_t session)
{
    const Async::OwnerGuard alive(this);
    const auto devices = co_await alive(_camera.FindAllAsync());
    // The session may have ended while the cameras were listed; stopping here keeps a stale start
    // from opening one.
    if (!IsCurrent(session))
        throw OperationCanceledException();
    // The first camera at the back or of unstated side wins: of front, unstated, back, the second
    // is taken. A device with only front cameras counts as having none.
    const auto device = std::find_if(devices.begin(), devices.end(), [](const Platform::CameraDeviceInfo& d) {
        return d.panel.value_or(Platform::CameraPanel::Back) == Platform::CameraPanel::Back;
    });
    if (device == devices.end())
        throw CameraNotFoundException();

    CapturePtr capture = _camera.CreateCapture();
    // Until SetCapture runs, this field is how EndSession can reach and close the camera being
    // started.
    _opening = capture;
    try {
        co_await alive(capture->InitializeAsync(device->id));
    } catch (...) {
        // A newer session may have stored its own capture here by now, so only this one's entry is
        // cleared. The local pointer lets the camera be closed even when the view model is gone.
        if (alive.IsAlive() && _opening == capture)
            _opening.reset();
        capture->Close();
        throw;
    }
    _opening.reset();
    if (!IsCurrent(session)) {
        // Left while the camera started: it must not stay on.
        capture->Close();
        throw OperationCanceledException();
    }

    // A phone's sensor lies across the portrait page; a camera of unstated side is not turned.
    const bool rotated = device->panel.has_value();
    capture->SetPreviewRotation(rotated ? 90 : 0);
    const QSize preview = capture->PreviewSize();
    _frameSize = rotated ? QSizeF(preview.height(), preview.width()) : QSizeF(preview);
    const QSizeF screen = _deviceInfoProvider.LogicalScreenSize();
    const double width = screen.width();
    // The taller of the frame's and the screen's proportions is used. A 1280 by 720 preview turned
    // upright gives 1280 / 720 = 1.78; on a 360 by 600 screen, with 1.67, the height becomes 640.
    // A zero width is skipped, which avoids a division by zero.
    double ratio = 0;
    if (_frameSize.width() > 0)
        ratio = _frameSize.height() / _frameSize.width();
    if (screen.width() > 0)
        ratio = std::max(ratio, screen.height() / screen.width());
    SetWidth(width);
    SetHeight(width * ratio);
    capture->SwitchFlashOff();
    _isFocusSupported = capture->IsAutoFocusSupported();
    co_return capture;
}

void ScannerViewModel::StartCapture()
{
    // A result shown stays until the back request clears it, also across a suspension.
    if (!_capture || _capture->IsClosed() || _hasResult || _scanningSession == _session)
        return;
    // Marked before the loop starts, so a second call in the same session returns above instead of
    // running two loops on one camera.
    _scanningSession = _session;
    // The token is taken now, since EndSession replaces the source; the loop keeps the one that
    // belongs to its session.
    Async::Detach(ScanAsync(_session, _capture, _sessionEnd->Token()));
}

QCoro::Task<> ScannerViewModel::ScanAsync(std::uint64_t session, CapturePtr capture,
                                          Async::CancellationToken token)
{
    const Async::OwnerGuard alive(this);
    try {
        co_await alive(capture->StartPreviewAsync());
        while (true) {
            token.ThrowIfCancellationRequested();
            // Focusing is not awaited: frames are grabbed and decoded while the lens still moves.
            StartFocus(capture);
            co_await alive(Async::Delay(DecodeInterval, token));
            const QImage frame = co_await alive(capture->GetPreviewFrameAsync());
            // The grab takes no token, so a session that ended meanwhile is noticed here, before
            // the frame is decoded.
            token.ThrowIfCancellationRequested();
            // The pool task owns the reader and the frame and does not touch the view model, which
            // may be destroyed while it runs.
            const auto code = co_await alive(
                Async::RunOnPool([reader = _reader, frame] { return reader->Decode(frame); }, token));
            if (!code)
                continue;
            co_await alive(capture->StopPreviewAsync());
            // Stopping the preview is another wait in which the page may be left; a result must
            // not appear after that.
            token.ThrowIfCancellationRequested();
            SetResult(code->text);
            SetImage(frame);
            Tovrin::Common::VibrationUtils::Vibrate(VibrationInterval);
            SendEvent(u"decoded"_qs);
            break;
        }
    } catch (...) {
        const auto error = std::current_exception();
        if (!alive.IsAlive())
            co_return;
        if (!IsSessionEnd(error)) {
            Logger::SendError(error);
            // An ended session's error is logged but must not overwrite the message of the session
            // that followed.
            if (IsCurrent(session))
                SetMessage(ScannerStrings::FailureMessage());
        }
    }
    // A newer loop may have put its own number here, so only this loop's mark is removed. With 0
    // back in place, OnBack can start another loop within the same session.
    if (alive.IsAlive() && _scanningSession == session)
        _scanningSession = 0;
}

void ScannerViewModel::StartFocus(const CapturePtr& capture)
{
    // One focusing at a time: if it outlasts several passes of the loop, those passes go on
    // without starting another.
    if (!_isFocusSupported || _isFocusing)
        return;
    _isFocusing = true;
    Async::Detach(FocusAsync(capture));
}

QCoro::Task<> ScannerViewModel::FocusAsync(CapturePtr capture)
{
    const Async::OwnerGuard alive(this);
    try {
        co_await alive(capture->FocusAsync());
    } catch (...) {
        const auto error = std::current_exception();
        if (!alive.IsAlive())
            co_return;
        if (!IsSessionEnd(error))
            Logger::SendError(error);
    }
    // Reached after success and after a caught failure alike; without it one failed focusing would
    // be the last.
    _isFocusing = false;
}

// ---- Properties ----

void ScannerViewModel::SetCapture(CapturePtr capture)
{
    if (_capture == capture)
        return;
    // The view lets go of the earlier capture before it goes.
    const auto earlier = std::exchange(_capture, std::move(capture));
    emit captureChanged();
}

void ScannerViewModel::SetImage(QImage image)
{
    // Only two null images count as unchanged; comparing real frames would go pixel by pixel.
    if (_image.isNull() && image.isNull())
        return;
    _image = std::move(image);
    emit imageChanged();
}

void ScannerViewModel::SetResult(QString result)
{
    // QString treats null and empty as equal, so nullness is compared separately.
    if (_result == result && _result.isNull() == result.isNull())
        return;
    _result = std::move(result);
    // The flags are set first, so whoever hears resultChanged finds hasResult and the button
    // states already fitting the new text.
    OnResultChanged(_result);
    emit resultChanged();
}

void ScannerViewModel::OnResultChanged(const QString& result)
{
    SetHasResult(!result.isEmpty());
    if (result.isEmpty()) {
        SetIsCopyVisible(false);
        SetIsOpenVisible(false);
        SetIsSearchVisible(false);
        return;
    }
    // Open is offered for what the launcher hands on (a web page, mailto:, tel:, sms:, geo:):
    // codes such as "WIFI:…" or "BEGIN:VCARD…" read as URIs of schemes that nothing here opens,
    // so they are searched instead.
    const auto uri = Tovrin::Common::UriUtils::ToAbsoluteUri(result);
    const bool isLink = uri && Platform::UriLauncher::IsLaunchable(*uri);
    // Copy goes with any text, while Open and Search exclude each other, so a shown result offers
    // two actions.
    SetIsCopyVisible(true);
    SetIsOpenVisible(isLink);
    SetIsSearchVisible(!isLink);
}

// ---- Back and the commands ----

void ScannerViewModel::OnBack(CancelEventArgs& args)
{
    // With nothing to clear, the request is left uncancelled.
    if (!_hasResult)
        return;
    SetImage({});
    SetResult({});
    args.Cancel = true;
    // Must follow SetResult, as StartCapture refuses while a result is held. If the camera is
    // closed it does nothing, and the next Initialize starts the scan.
    StartCapture();
}

void ScannerViewModel::goBack()
{
    if (_navigationService.CanGoBack())
        _navigationService.GoBack(); // ends this page: nothing may follow
}

void ScannerViewModel::SendEvent(const QString& action)
{
    Logger::SendEvent(u"Scanner: "_qs + action);
}

void ScannerViewModel::OnCopyCommand()
{
    SendEvent(u"copy"_qs);
    _clipboard.SetText(_result);
}

// Going back ends this page, so the rest runs at the next turn, on services that outlive it.
void ScannerViewModel::OnOpenCommand()
{
    SendEvent(u"open"_qs);
    // The text is copied into the call because _result dies with the page. The receiver is the
    // navigation service, since Qt drops a queued call whose receiver is destroyed.
    QMetaObject::invokeMethod(
        &_navigationService,
        [&navigation = _navigationService, &launcher = _launcher, text = _result] {
            navigation.GoBack();
            launcher.Launch(text);
        },
        Qt::QueuedConnection);
}

void ScannerViewModel::OnSearchCommand()
{
    SendEvent(u"search"_qs);
    // Queued as in OnOpenCommand. SearchMessage throws on a null text; _result is null only while
    // isSearchVisible is false.
    QMetaObject::invokeMethod(
        &_navigationService,
        [&navigation = _navigationService, &aggregator = _eventAggregator, text = _result] {
            navigation.GoBack();
            aggregator.Publish(SearchMessage(text, Serp::QuerySource::type),
                               Mvvm::Delivery::PublishingThread);
        },
        Qt::QueuedConnection);
}

} // namespace Tovrin::Search::App::ViewModels
