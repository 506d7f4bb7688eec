/*
 * Cancels a token when the owner is destroyed, and ends a finished wait as cancelled once the
 * owner is gone.
 */
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Async {

// The connected lambda holds its own share of the source, so it never reaches through the guard.
OwnerGuard::OwnerGuard(const QObject* owner)
    : _owner(owner)
    , _source(std::make_shared<CancellationSource>())
    , _connection(QObject::connect(owner, &QObject::destroyed, [source = _source] { source->Cancel(); }))
{}

OwnerGuard::~OwnerGuard()
{
    QObject::disconnect(_connection);
}

void OwnerGuard::ThrowUnlessAlive(const QPointer<const QObject>& owner, const std::exception_ptr& error)
{
    if (owner.isNull())
        throw OperationCanceledException();
    if (error)
        std::rethrow_exception(error);
}

} // namespace Tovrin::Async
