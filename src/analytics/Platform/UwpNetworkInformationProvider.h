#pragma once

#include <atomic>

#include <QObject>

#include "analytics/Platform/INetworkInfoProvider.h"
#include "platform/NetworkState.h"

namespace Tovrin::Tessavo::Platform {

/// The network facts of new sessions. It follows the platform's network state on the thread
/// that made it, so that the worker reads them without touching that thread.
class UwpNetworkInformationProvider final : public QObject, public INetworkInfoProvider
{
    Q_OBJECT

public:
    explicit UwpNetworkInformationProvider(::Tovrin::Platform::INetworkState& networkState,
                                           QObject* parent = nullptr);

    /// A wireless LAN is CONN_WIFI, anything else CONN_CELL; nothing without a connection.
    std::optional<NetworkInfo> GetNetworkInfo() const override;

private:
    void ReadTransport();

    std::atomic<bool> _available;
    std::atomic<bool> _wireless = false;
};

} // namespace Tovrin::Tessavo::Platform
