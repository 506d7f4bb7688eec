#pragma once

#include <chrono>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <qcoro/qcorotask.h>

namespace Tovrin::Platform {

/// How the previous run of the app ended, as seen at a start, or the state of a running instance
/// that another start activated.
enum class PreviousExecutionState
{
    NotRunning = 0,
    Running = 1,
    Suspended = 2,
    Terminated = 3,
    ClosedByUser = 4
};

/// A taken deferral holds the suspension open until it is completed (or its last copy dropped).
class SuspendingDeferral
{
public:
    void Complete();

private:
    friend class SuspendingOperation;
    struct Token;
    explicit SuspendingDeferral(std::shared_ptr<Token> token)
        : _token(std::move(token))
    {}
    std::shared_ptr<Token> _token;
};

/// One suspension, handed to the subscribers of `suspending`.
class SuspendingOperation final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Take it inside the `suspending` handler to finish work asynchronously.
    SuspendingDeferral GetDeferral();
    bool IsComplete() const { return _pending == 0; }

signals:
    /// Every deferral taken has been completed.
    void completed();

private:
    friend struct SuspendingDeferral::Token;
    void Release();
    int _pending = 0;
};

/// The app's lifetime as the desktop gives it: suspension when the window is minimised or the
/// system goes to sleep, resumption when it comes back, and activation by a second start.
class IApplicationLifecycle : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// How the run before this one ended.
    virtual PreviousExecutionState PreviousState() const = 0;
    virtual bool IsSuspended() const = 0;

signals:
    /// Raised on the UI thread; handlers may take a deferral, which is awaited for a while.
    void suspending(Tovrin::Platform::SuspendingOperation* operation);
    void resuming();
    /// Another start of the app on the same data folder: Running or Suspended.
    void activated(Tovrin::Platform::PreviousExecutionState state);
};

/// Keeps how a run ended in a small file of the data folder. A run that never wrote its end
/// (killed, crashed) reads as NotRunning next time.
class ExecutionStateFile
{
public:
    explicit ExecutionStateFile(QString path);

    /// The previous run's end, and marks this run as running.
    PreviousExecutionState BeginRun();
    /// ClosedByUser or Terminated.
    void EndRun(PreviousExecutionState how);

private:
    QString _path;
};

/// The lifecycle of the real window. Closing the window and SIGTERM suspend, record how the run
/// ended and raise runEnded, on which the program quits.
class ApplicationLifecycle final : public IApplicationLifecycle
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultDeferralLimit = std::chrono::seconds(5);

    ApplicationLifecycle(ExecutionStateFile& stateFile,
                         std::chrono::milliseconds deferralLimit = DefaultDeferralLimit,
                         QObject* parent = nullptr);

    PreviousExecutionState PreviousState() const override { return _previous; }
    bool IsSuspended() const override { return _reasons != 0; }

    /// Follows the window: minimised suspends, restored resumes, closed ends the run.
    void Watch(QWindow& window);
    /// Follows logind's sleep and wake on the system bus, when there is one.
    void WatchSystemSleep();

    /// A second start asked for this instance: reported, then the window is brought forward.
    void Activate();
    /// Suspends (awaiting the deferrals), records the end and raises runEnded; once only.
    QCoro::Task<void> EndRunAsync(PreviousExecutionState how);

    enum Reason : unsigned
    {
        Minimised = 1,
        Sleeping = 2
    };
    /// Adds or clears one reason to be suspended; the first reason suspends, clearing the last resumes.
    QCoro::Task<void> SetSuspendReason(Reason reason, bool on);

signals:
    void runEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnPrepareForSleep(bool start);

private:
    QCoro::Task<void> SuspendAsync();
    QCoro::Task<void> SleepAsync();
    void TakeSleepInhibitor();

    ExecutionStateFile& _stateFile;
    PreviousExecutionState _previous;
    std::chrono::milliseconds _deferralLimit;
    QPointer<QWindow> _window;
    unsigned _reasons = 0;
    bool _ending = false;
    int _sleepInhibitor = -1;
};

/// SIGTERM and SIGINT as a Qt signal: the handler only writes to a pipe that the event loop reads.
class TerminationSignal final : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

signals:
    void terminationRequested();
};

} // namespace Tovrin::Platform
