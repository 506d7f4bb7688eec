#pragma once

#include <exception>
#include <memory>

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <qcoro/qcorotask.h>

#include "platform/Errors.h"
#include "platform/async/Cancellation.h"

namespace Tovrin::Async {

/// Ties a member coroutine to its object's life. Made first thing in the coroutine, it wraps each
/// await: `co_await alive(SomethingAsync())` returns into the coroutine only while the owner
/// lives; once the owner is destroyed it throws OperationCanceledException instead (also in place
/// of the awaited task's own error), so the coroutine unwinds without touching the owner and a
/// detached task ends quietly. Token() is cancelled when the owner goes, so that the kit's own
/// waits end at once. A catch block that touches the owner first checks IsAlive().
/// Made and used on the owner's thread.
class OwnerGuard
{
public:
    explicit OwnerGuard(const QObject* owner);
    ~OwnerGuard();
    OwnerGuard(const OwnerGuard&) = delete;
    OwnerGuard& operator=(const OwnerGuard&) = delete;

    bool IsAlive() const noexcept { return !_owner.isNull(); }
    /// Cancelled when the owner is destroyed.
    CancellationToken Token() const { return _source->Token(); }

    template <class T> QCoro::Task<T> operator()(QCoro::Task<T> task) const
    {
        const QPointer<const QObject> owner = _owner;
        std::exception_ptr error;
        if constexpr (std::is_void_v<T>) {
            try {
                co_await task;
            } catch (...) {
                error = std::current_exception();
            }
            ThrowUnlessAlive(owner, error);
        } else {
            std::optional<T> value;
            try {
                value.emplace(co_await task);
            } catch (...) {
                error = std::current_exception();
            }
            ThrowUnlessAlive(owner, error);
            co_return std::move(*value);
        }
    }

private:
    static void ThrowUnlessAlive(const QPointer<const QObject>& owner, const std::exception_ptr& error);

    QPointer<const QObject> _owner;
    std::shared_ptr<CancellationSource> _source;
    QMetaObject::Connection _connection;
};

} // namespace Tovrin::Async
