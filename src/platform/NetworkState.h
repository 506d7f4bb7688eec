#pragma once

#include <QObject>

namespace Tovrin::Platform {

/// Whether the device can reach a network. Where the system cannot tell, it counts as available.
class INetworkState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool IsNetworkAvailable() const = 0;

signals:
    void availabilityChanged(bool available);
};

/// The network state from Qt's network information (reachability). Local and site reachability
/// count as available; only a known disconnection does not.
class NetworkState final : public INetworkState
{
    Q_OBJECT

public:
    explicit NetworkState(QObject* parent = nullptr);

    bool IsNetworkAvailable() const override;

private:
    bool _available = true;
};

} // namespace Tovrin::Platform
