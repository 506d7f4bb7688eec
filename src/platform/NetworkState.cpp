/*
 * Keeps one availability flag, read from Qt's process-wide network information at construction and
 * then updated by its signal.
 */
#include "platform/NetworkState.h"

#include <QNetworkInformation>

namespace Tovrin::Platform {
namespace {

bool IsAvailable(QNetworkInformation::Reachability reachability)
{
    // Unknown reachability also counts as available.
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

} // namespace

NetworkState::NetworkState(QObject* parent)
    : INetworkState(parent)
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation* information = QNetworkInformation::instance();
    // Without a backend that reports reachability, _available stays true and availabilityChanged
    // is never emitted.
    if (!information || !information->supports(QNetworkInformation::Feature::Reachability))
        return;
    _available = IsAvailable(information->reachability());
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                const bool available = IsAvailable(reachability);
                // Several reachabilities map to one answer: a change from Local to Online is no
                // news to listeners.
                if (available == _available)
                    return;
                _available = available;
                emit availabilityChanged(available);
            });
}

bool NetworkState::IsNetworkAvailable() const
{
    return _available;
}

} // namespace Tovrin::Platform
