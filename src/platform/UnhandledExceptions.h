#pragma once

#include <exception>
#include <functional>

#include <QGuiApplication>

namespace Tovrin::Platform {

/// The one process-wide place where errors that nobody handled arrive: what escapes an event
/// handler, a detached task, or reaches std::terminate.
class UnhandledExceptions
{
public:
    UnhandledExceptions() = delete;

    using Handler = std::function<void(std::exception_ptr)>;
    /// The program's report (the logger's crash channel). Without one, the error is printed.
    static void SetHandler(Handler handler);
    /// Hands the error to the handler; what the handler throws is dropped.
    static void ReportUnhandled(const std::exception_ptr& error) noexcept;
    /// Reports the current exception, if any, when std::terminate is called, then aborts.
    static void InstallTerminateHandler();
};

/// The GUI application whose event delivery reports what escapes an event handler; the event
/// then counts as not handled and the loop goes on.
class GuardedApplication final : public QGuiApplication
{
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace Tovrin::Platform
