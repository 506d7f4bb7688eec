#include "platform/ApplicationLifecycle.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>

#include "platform/Files.h"
#include "platform/async/OwnerGuard.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Timer.h"

namespace Tovrin::Platform {

struct SuspendingDeferral::Token
{
    QPointer<SuspendingOperation> operation;
    bool completed = false;

    void Complete()
    {
        if (std::exchange(completed, true))
            return;
        if (operation)
            operation->Release();
    }
    ~Token() { Complete(); }
};

void SuspendingDeferral::Complete()
{
    if (_token)
        _token->Complete();
}

SuspendingDeferral SuspendingOperation::GetDeferral()
{
    ++_pending;
    auto token = std::make_shared<SuspendingDeferral::Token>();
    token->operation = this;
    return SuspendingDeferral(std::move(token));
}

void SuspendingOperation::Release()
{
    if (--_pending == 0)
        emit completed();
}

ExecutionStateFile::ExecutionStateFile(QString path)
    : _path(std::move(path))
{}

PreviousExecutionState ExecutionStateFile::BeginRun()
{
    QFile file(_path);
    QByteArray state;
    if (file.open(QIODevice::ReadOnly))
        state = file.readAll().trimmed();
    try {
        WriteFileAtomically(_path, "running\n");
    } catch (const StorageException&) { // NOLINT(bugprone-empty-catch)
        // Without the file the next start reads NotRunning, as after a crash.
    }
    if (state == "closed")
        return PreviousExecutionState::ClosedByUser;
    if (state == "terminated")
        return PreviousExecutionState::Terminated;
    return PreviousExecutionState::NotRunning;
}

void ExecutionStateFile::EndRun(PreviousExecutionState how)
{
    try {
        WriteFileAtomically(_path, how == PreviousExecutionState::Terminated ? "terminated\n" : "closed\n");
    } catch (const StorageException&) { // NOLINT(bugprone-empty-catch)
        // The next start then counts this run as killed.
    }
}

ApplicationLifecycle::ApplicationLifecycle(ExecutionStateFile& stateFile,
                                           std::chrono::milliseconds deferralLimit, QObject* parent)
    : IApplicationLifecycle(parent)
    , _stateFile(stateFile)
    , _previous(stateFile.BeginRun())
    , _deferralLimit(deferralLimit)
{}

void ApplicationLifecycle::Watch(QWindow& window)
{
    _window = &window;
    window.installEventFilter(this);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(&window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        QCoro::connect(SetSuspendReason(Minimised, state == Qt::WindowMinimized), this, [] {});
    });
}

bool ApplicationLifecycle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _window && event->type() == QEvent::Close)
        QCoro::connect(EndRunAsync(PreviousExecutionState::ClosedByUser), this, [] {});
    return IApplicationLifecycle::eventFilter(watched, event);
}

void ApplicationLifecycle::Activate()
{
    emit activated(IsSuspended() ? PreviousExecutionState::Suspended : PreviousExecutionState::Running);
    if (!_window)
        return;
    if (_window->windowState() == Qt::WindowMinimized)
        _window->showNormal();
    else
        _window->show();
    _window->raise();
    _window->requestActivate();
}

QCoro::Task<void> ApplicationLifecycle::SetSuspendReason(Reason reason, bool on)
{
    const Async::OwnerGuard alive(this);
    if (_ending)
        co_return;
    const unsigned before = _reasons;
    _reasons = on ? (_reasons | reason) : (_reasons & ~static_cast<unsigned>(reason));
    if (before == 0 && _reasons != 0)
        co_await alive(SuspendAsync());
    else if (before != 0 && _reasons == 0)
        emit resuming();
}

QCoro::Task<void> ApplicationLifecycle::SuspendAsync()
{
    const Async::OwnerGuard alive(this);
    auto* operation = new SuspendingOperation(this);
    // A child of the lifecycle, so it is gone already when the lifecycle went first.
    const auto release = qScopeGuard([operation = QPointer(operation)] {
        if (operation)
            operation->deleteLater();
    });
    // The signal's own deferral keeps the operation open until every handler has run.
    auto own = operation->GetDeferral();
    emit suspending(operation);
    own.Complete();
    if (operation->IsComplete())
        co_return;
    // The limit runs on the process clock, so that a test moves it on instead of waiting.
    Async::TaskCompletionSource<> done;
    Async::Timer limit;
    QObject::connect(&limit, &Async::Timer::timeout, operation, [done]() mutable { done.TrySetResult(); });
    QObject::connect(operation, &SuspendingOperation::completed, operation,
                     [done]() mutable { done.TrySetResult(); });
    limit.Start(_deferralLimit);
    co_await alive(done.Task());
}

QCoro::Task<void> ApplicationLifecycle::EndRunAsync(PreviousExecutionState how)
{
    const Async::OwnerGuard alive(this);
    if (_ending)
        co_return;
    const bool suspended = IsSuspended();
    _ending = true;
    if (!suspended)
        co_await alive(SuspendAsync());
    _stateFile.EndRun(how);
    emit runEnded();
}

void ApplicationLifecycle::WatchSystemSleep()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                SLOT(OnPrepareForSleep(bool)));
    TakeSleepInhibitor();
}

void ApplicationLifecycle::OnPrepareForSleep(bool start)
{
    if (start) {
        QCoro::connect(SleepAsync(), this, [] {});
        return;
    }
    QCoro::connect(SetSuspendReason(Sleeping, false), this, [] {});
    TakeSleepInhibitor();
}

QCoro::Task<void> ApplicationLifecycle::SleepAsync()
{
    const Async::OwnerGuard alive(this);
    co_await alive(SetSuspendReason(Sleeping, true));
    if (_sleepInhibitor >= 0)
        ::close(std::exchange(_sleepInhibitor, -1));
}

void ApplicationLifecycle::TakeSleepInhibitor()
{
    if (_sleepInhibitor >= 0)
        return;
    // A delay lock lets the suspension finish (within logind's own limit) before the system sleeps.
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"),
                           QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"), QDBusConnection::systemBus());
    const QDBusReply<QDBusUnixFileDescriptor> reply =
        manager.call(QStringLiteral("Inhibit"), QStringLiteral("sleep"), QStringLiteral("Tovrin Search"),
                     QStringLiteral("Saving the search state"), QStringLiteral("delay"));
    if (reply.isValid() && reply.value().isValid())
        _sleepInhibitor = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
}

TerminationSignal::TerminationSignal(QObject* parent)
    : QObject(parent)
{
    static int pipeFds[2] = {-1, -1};
    if (pipeFds[0] < 0 && ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = [](int) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(pipeFds[1], &byte, 1);
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    auto* notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(pipeFds[0], bytes, sizeof bytes) > 0) {
        }
        emit terminationRequested();
    });
}

TerminationSignal::~TerminationSignal()
{
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
}

} // namespace Tovrin::Platform
