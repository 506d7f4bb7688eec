#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <qcoro/qcorotask.h>

#include "platform/Deployment.h"
#include "platform/SettingsStore.h"
#include "platform/UriLauncher.h"
#include "platform/async/TaskCompletionSource.h"

class QGeoPositionInfoSource;

namespace Tovrin::Platform {

struct Geoposition
{
    double latitude = 0;
    double longitude = 0;
    std::optional<double> accuracy; ///< metres
    QDateTime timestamp;            ///< UTC
    /// Ground speed in metres per second, when the source measures it.
    std::optional<double> speed = std::nullopt;
    /// Heading in degrees from true north, when the source measures it.
    std::optional<double> heading = std::nullopt;
    /// Altitude in metres above sea level, when the fix has one.
    std::optional<double> altitude = std::nullopt;
};

enum class LocationAccess
{
    Allowed,
    Denied
};

/// Asks the user whether the app may use the device's position. The views implement it.
class ILocationConsentPrompt
{
public:
    virtual ~ILocationConsentPrompt() = default;
    /// True when the user allows it.
    virtual QCoro::Task<bool> AskAsync() = 0;
};

/// Where positions come from.
class IPositionSource
{
public:
    virtual ~IPositionSource() = default;
    /// One position no older than the maximum age, or nothing within the time-out. Never throws.
    virtual QCoro::Task<std::optional<Geoposition>> GetAsync(std::chrono::milliseconds maximumAge,
                                                             std::chrono::milliseconds timeout) = 0;
};

/// The device's position, behind the user's consent: nobody gets a position without it.
class IGeolocator
{
public:
    virtual ~IGeolocator() = default;
    /// The kept answer, or the user's answer to the prompt when there is none yet.
    virtual QCoro::Task<LocationAccess> RequestAccessAsync() = 0;
    /// Asks the user again and keeps the new answer (the location privacy link).
    virtual QCoro::Task<LocationAccess> AskAgainAsync() = 0;
    /// One position; nothing without consent, without a source, or when none came in time.
    virtual QCoro::Task<std::optional<Geoposition>> GetPositionAsync(std::chrono::milliseconds maximumAge,
                                                                     std::chrono::milliseconds timeout) = 0;
};

/// The geolocator of the app. The user is asked once, and the answer is kept in the settings
/// store; callers that ask at the same time share one prompt. The deployment may settle the
/// answer (allow or deny) in place of the user.
class Geolocator final : public QObject, public IGeolocator
{
    Q_OBJECT

public:
    static constexpr const char* ConsentKey = "Platform.LocationConsent";
    /// The location privacy page's URI, which asks again.
    static constexpr const char* PrivacySettingsUri = "ms-settings:privacy-location";

    Geolocator(ISettingsStore& settings, ILocationConsentPrompt& prompt, LocationAccessMode mode,
               std::unique_ptr<IPositionSource> source, QObject* parent = nullptr);

    QCoro::Task<LocationAccess> RequestAccessAsync() override;
    QCoro::Task<LocationAccess> AskAgainAsync() override;
    QCoro::Task<std::optional<Geoposition>> GetPositionAsync(std::chrono::milliseconds maximumAge,
                                                             std::chrono::milliseconds timeout) override;

private:
    QCoro::Task<LocationAccess> AskAsync();
    std::optional<bool> StoredAnswer() const;

    ISettingsStore& _settings;
    ILocationConsentPrompt& _prompt;
    LocationAccessMode _mode;
    std::unique_ptr<IPositionSource> _source;
    bool _asking = false;
    /// The callers that wait for the prompt another caller opened; the geolocator's end cancels them.
    std::vector<Async::TaskCompletionSource<bool>> _waiting;
};

/// The app opens no system page for location privacy: the launcher's in-app URI of that page
/// asks the user again instead.
void HandlePrivacySettingsUri(UriLauncher& launcher, IGeolocator& geolocator);

/// The position source that the deployment names, else the system's (which may be none, in
/// which case every request ends at once with nothing).
std::unique_ptr<IPositionSource> MakePositionSource(const DeviceOverrides& device);

/// A source that always gives the same position, stamped with the time of the request.
class FixedPositionSource final : public IPositionSource
{
public:
    explicit FixedPositionSource(FixedPosition position);
    QCoro::Task<std::optional<Geoposition>> GetAsync(std::chrono::milliseconds maximumAge,
                                                     std::chrono::milliseconds timeout) override;

private:
    FixedPosition _position;
};

/// A source over Qt Positioning; it takes ownership of the given source, which may be null.
class QtPositionSource final : public IPositionSource
{
public:
    explicit QtPositionSource(QGeoPositionInfoSource* source);
    ~QtPositionSource() override;
    QCoro::Task<std::optional<Geoposition>> GetAsync(std::chrono::milliseconds maximumAge,
                                                     std::chrono::milliseconds timeout) override;

private:
    std::unique_ptr<QGeoPositionInfoSource> _source;
};

} // namespace Tovrin::Platform
