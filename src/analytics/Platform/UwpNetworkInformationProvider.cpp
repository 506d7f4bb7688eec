/*
 * Keeps two atomic flags, connection present and wireless, up to date from signals, and builds the
 * session's network facts from them on request. Readers therefore never query the platform objects
 * themselves.
 */
#include "analytics/Platform/UwpNetworkInformationProvider.h"

#include <QNetworkInformation>

namespace Tovrin::Tessavo::Platform {

UwpNetworkInformationProvider::UwpNetworkInformationProvider(::Tovrin::Platform::INetworkState& networkState,
                                                             QObject* parent)
    : QObject(parent)
    , _available(networkState.IsNetworkAvailable())
{
    connect(&networkState, &::Tovrin::Platform::INetworkState::availabilityChanged, this,
            [this](bool available) { _available = available; });
    // There is no instance until a Qt backend is loaded. The wireless flag then stays false, and
    // an available connection is reported as CONN_CELL.
    if (auto* information = QNetworkInformation::instance()) {
        connect(information, &QNetworkInformation::transportMediumChanged, this, [this] { ReadTransport(); });
        // The signal tells only of later changes, so the present medium is read once here.
        ReadTransport();
    }
}

void UwpNetworkInformationProvider::ReadTransport()
{
    if (auto* information = QNetworkInformation::instance())
        _wireless = information->transportMedium() == QNetworkInformation::TransportMedium::WiFi;
}

std::optional<INetworkInfoProvider::NetworkInfo> UwpNetworkInformationProvider::GetNetworkInfo() const
{
    if (!_available)
        return std::nullopt;
    NetworkInfo info;
    info.connection_type =
        _wireless ? NetworkInfo::ConnectionType::CONN_WIFI : NetworkInfo::ConnectionType::CONN_CELL;
    return info;
}

} // namespace Tovrin::Tessavo::Platform
