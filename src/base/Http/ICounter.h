#pragma once

#include <QObject>

namespace Tovrin::Http {

/// The number of requests in flight. countChanged is emitted on the thread that changed the
/// count, so a receiver on another thread gets it queued.
class ICounter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    using QObject::QObject;

    virtual int Count() const = 0;
    virtual void Decrement() = 0;
    virtual void Increment() = 0;

signals:
    void countChanged();
};

} // namespace Tovrin::Http
