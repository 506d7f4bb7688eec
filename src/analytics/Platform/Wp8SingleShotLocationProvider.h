#pragma once

#include <chrono>
#include <mutex>
#include <optional>

#include <QDateTime>
#include <QObject>

#include "analytics/Common/ThreadInbox.h"
#include "analytics/Platform/ILocationProvider.h"
#include "platform/Geolocator.h"

namespace Tovrin::Tessavo::Platform {

/// Event positions from the platform's geolocator, behind the user's consent. It keeps the last
/// fix for as long as the fix is no older than the position age; while there is none, or once it
/// is older, a request asks for one no older than the position age within the time-out (a request
/// that gets none leaves the kept fix). Switched off, it drops the fix and gives nothing. Lives on
/// the geolocator's thread; the worker may ask from its own.
class Wp8SingleShotLocationProvider final : public QObject, public ILocationProvider
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultPositionAge = std::chrono::minutes(30);
    static constexpr std::chrono::milliseconds DefaultPositionTimeout = std::chrono::seconds(30);

    explicit Wp8SingleShotLocationProvider(::Tovrin::Platform::IGeolocator& geolocator,
                                           std::chrono::milliseconds positionAge = DefaultPositionAge,
                                           std::chrono::milliseconds positionTimeout = DefaultPositionTimeout,
                                           QObject* parent = nullptr);

    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    QCoro::Task<std::optional<DTO::ReportMessage::Location>> GetLocationAsync() override;
    std::optional<DTO::ReportMessage::Location> LastKnownLocation() const override;

private:
    QCoro::Task<std::optional<DTO::ReportMessage::Location>> RequestOnOwnThreadAsync();
    /// A fix taken at that time is older than the position age, by the process clock.
    bool IsOutdated(const QDateTime& fixTime) const;

    ::Tovrin::Platform::IGeolocator& _geolocator;
    std::chrono::milliseconds _positionAge;
    std::chrono::milliseconds _positionTimeout;
    mutable std::mutex _mutex;
    std::optional<DTO::ReportMessage::Location> _lastKnownLocation;
    QDateTime _lastFixTime; ///< when the kept fix was measured
    bool _enabled = true;
    Common::ThreadInbox _inbox;    ///< on this object's thread, where the geolocator is asked
    std::uint64_t _generation = 0; ///< moves on at each switch, so a fix asked for before it is dropped
};

} // namespace Tovrin::Tessavo::Platform
