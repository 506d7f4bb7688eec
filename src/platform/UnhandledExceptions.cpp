#include "platform/UnhandledExceptions.h"

#include <cstdlib>
#include <mutex>

#include <QDebug>

namespace Tovrin::Platform {
namespace {

std::mutex HandlerMutex;
UnhandledExceptions::Handler& CurrentHandler()
{
    static UnhandledExceptions::Handler handler;
    return handler;
}

QString Describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return QStringLiteral("an error that is not a std::exception");
    }
}

} // namespace

void UnhandledExceptions::SetHandler(Handler handler)
{
    const std::lock_guard lock(HandlerMutex);
    CurrentHandler() = std::move(handler);
}

void UnhandledExceptions::ReportUnhandled(const std::exception_ptr& error) noexcept
{
    Handler handler;
    {
        const std::lock_guard lock(HandlerMutex);
        handler = CurrentHandler();
    }
    try {
        if (handler)
            handler(error);
        else if (error)
            qCritical().noquote() << "Unhandled error:" << Describe(error);
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // A failing report must not become a second unhandled error.
    }
}

void UnhandledExceptions::InstallTerminateHandler()
{
    std::set_terminate([] {
        if (const std::exception_ptr error = std::current_exception())
            ReportUnhandled(error);
        std::abort();
    });
}

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QGuiApplication(argc, argv)
{}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        UnhandledExceptions::ReportUnhandled(std::current_exception());
        return false;
    }
}

} // namespace Tovrin::Platform
