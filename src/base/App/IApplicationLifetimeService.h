#pragma once

#include <QObject>

namespace Tovrin::App {

/// The app's suspension and resumption. suspending is emitted synchronously inside the platform's
/// suspension: work that must end before it has to be done in the handler.
class IApplicationLifetimeService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void suspending();
    void resuming();
};

} // namespace Tovrin::App
