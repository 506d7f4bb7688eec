/*
 * Passes escaped exceptions to a replaceable process-wide handler, or logs them when none is set.
 */
#include "platform/async/Detach.h"

#include <mutex>

#include <QDebug>

namespace Tovrin::Async {

namespace {

std::mutex handlerMutex;
std::function<void(std::exception_ptr)> handler;

QString Describe(const std::exception_ptr& error)
{
    // Rethrowing is the way to reach the object behind an exception_ptr.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return QStringLiteral("an exception of unknown type");
    }
}

} // namespace

void SetUnhandledExceptionHandler(std::function<void(std::exception_ptr)> newHandler)
{
    const std::lock_guard lock(handlerMutex);
    handler = std::move(newHandler);
}

void ReportUnhandledException(std::exception_ptr error) noexcept
{
    try {
        std::function<void(std::exception_ptr)> current;
        {
            const std::lock_guard lock(handlerMutex);
            // Copied so that the handler runs outside the lock and may itself install another one.
            current = handler;
        }
        // With no handler set, a null pointer is dropped, since rethrowing one is undefined.
        if (current)
            current(std::move(error));
        else if (error)
            qCritical().noquote() << "Unhandled exception:" << Describe(error);
    } catch (...) {
        // The last resort must not fail its caller.
    }
}

} // namespace Tovrin::Async
