/*
 * Gives out the device position once the user or the deployment has allowed it. Geolocator settles
 * consent first, from the fixed mode, the stored answer or the prompt, and only then turns to its
 * position source. That source returns either a configured position or one from Qt, as
 * MakePositionSource decides. Requests for consent that overlap share one prompt and its answer.
 */
#include "platform/Geolocator.h"

#include <QGeoPositionInfoSource>
#include <QPointer>
#include <qcoro/qcorosignal.h>

#include "platform/async/Clock.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Platform {
namespace {

/// Holds the first answer of a position request, whether it came before or after the wait began.
class PositionWaiter : public QObject
{
    Q_OBJECT

public:
    explicit PositionWaiter(QGeoPositionInfoSource& source)
    {
        // An invalid position is recorded as a failure, just like an error from the source.
        connect(&source, &QGeoPositionInfoSource::positionUpdated, this,
                [this](const QGeoPositionInfo& info) {
                    Finish(info.isValid() ? std::optional(info) : std::nullopt);
                });
        connect(&source, &QGeoPositionInfoSource::errorOccurred, this, [this] { Finish(std::nullopt); });
    }

    // The outer optional says whether an answer has come, the inner one whether it holds a
    // position.
    std::optional<std::optional<QGeoPositionInfo>> result;

signals:
    void done();

private:
    void Finish(std::optional<QGeoPositionInfo> info)
    {
        // The first answer stands; later signals neither change it nor emit done() again.
        if (result)
            return;
        result = std::move(info);
        emit done();
    }
};

Geoposition ToGeoposition(const QGeoPositionInfo& info)
{
    Geoposition position;
    position.latitude = info.coordinate().latitude();
    position.longitude = info.coordinate().longitude();
    // Attributes the source did not supply are left unset, so that an unknown accuracy, speed or
    // heading does not pass for a measured 0.
    if (info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy))
        position.accuracy = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
    position.timestamp = info.timestamp().toUTC();
    if (info.hasAttribute(QGeoPositionInfo::GroundSpeed))
        position.speed = info.attribute(QGeoPositionInfo::GroundSpeed);
    if (info.hasAttribute(QGeoPositionInfo::Direction))
        position.heading = info.attribute(QGeoPositionInfo::Direction);
    // A two-dimensional coordinate has no altitude; Qt would give NaN for it.
    if (info.coordinate().type() == QGeoCoordinate::Coordinate3D)
        position.altitude = info.coordinate().altitude();
    return position;
}

} // namespace

Geolocator::Geolocator(ISettingsStore& settings, ILocationConsentPrompt& prompt, LocationAccessMode mode,
                       std::unique_ptr<IPositionSource> source, QObject* parent)
    : QObject(parent)
    , _settings(settings)
    , _prompt(prompt)
    , _mode(mode)
    , _source(std::move(source))
{}

// Allow and Deny settle the matter without a look at the store. In Ask mode a missing value, or
// one that is not a bool, gives nullopt, which makes the caller prompt.
std::optional<bool> Geolocator::StoredAnswer() const
{
    switch (_mode) {
    case LocationAccessMode::Allow:
        return true;
    case LocationAccessMode::Deny:
        return false;
    case LocationAccessMode::Ask:
        break;
    }
    const auto stored = _settings.Value(QLatin1String(ConsentKey));
    if (stored && std::holds_alternative<bool>(*stored))
        return std::get<bool>(*stored);
    return std::nullopt;
}

QCoro::Task<LocationAccess> Geolocator::RequestAccessAsync()
{
    // A stored refusal counts as an answer too, so the user is not prompted again on this path.
    if (const auto answer = StoredAnswer())
        co_return *answer ? LocationAccess::Allowed : LocationAccess::Denied;
    co_return co_await AskAsync();
}

// Skips the stored answer, so that the user can change an earlier decision; a mode fixed by the
// deployment still wins.
QCoro::Task<LocationAccess> Geolocator::AskAgainAsync()
{
    if (_mode != LocationAccessMode::Ask)
        co_return _mode == LocationAccessMode::Allow ? LocationAccess::Allowed : LocationAccess::Denied;
    co_return co_await AskAsync();
}

QCoro::Task<LocationAccess> Geolocator::AskAsync()
{
    const Async::OwnerGuard alive(this);
    // A prompt is already open: this caller queues up and gets the result of that prompt instead
    // of opening a second one.
    if (_asking) {
        const bool allowed = co_await alive(_waiting.emplace_back().Task());
        co_return allowed ? LocationAccess::Allowed : LocationAccess::Denied;
    }
    _asking = true;
    bool allowed = false;
    try {
        allowed = co_await alive(_prompt.AskAsync());
        _settings.SetValue(QLatin1String(ConsentKey), allowed);
    } catch (const std::exception&) {
        // When the owner is gone its members must not be touched, so the exception leaves before
        // the lines below use them.
        if (!alive.IsAlive())
            throw;
        // A prompt that failed, or an answer that could not be kept, counts as no for now; the
        // next request asks again.
    }
    // Cleared before the waiting callers get their result, so that a new request from one of them
    // can open a prompt.
    _asking = false;
    // The list is moved out first, so a request that queues up meanwhile cannot change the list
    // being walked.
    for (auto& waiting : std::exchange(_waiting, {}))
        waiting.TrySetResult(allowed);
    co_return allowed ? LocationAccess::Allowed : LocationAccess::Denied;
}

QCoro::Task<std::optional<Geoposition>> Geolocator::GetPositionAsync(std::chrono::milliseconds maximumAge,
                                                                     std::chrono::milliseconds timeout)
{
    // The time-out covers the source alone; time the user spends on the prompt does not count
    // against it.
    if (co_await RequestAccessAsync() != LocationAccess::Allowed)
        co_return std::nullopt;
    co_return co_await _source->GetAsync(maximumAge, timeout);
}

FixedPositionSource::FixedPositionSource(FixedPosition position)
    : _position(position)
{}

QCoro::Task<std::optional<Geoposition>> FixedPositionSource::GetAsync(std::chrono::milliseconds,
                                                                      std::chrono::milliseconds)
{
    // Stamped with the current time, so the position looks fresh whatever age the caller accepts.
    co_return Geoposition{_position.latitude, _position.longitude, _position.accuracy,
                          Async::CurrentClock().UtcNow()};
}

QtPositionSource::QtPositionSource(QGeoPositionInfoSource* source)
    : _source(source)
{}

QtPositionSource::~QtPositionSource() = default;

QCoro::Task<std::optional<Geoposition>> QtPositionSource::GetAsync(std::chrono::milliseconds maximumAge,
                                                                   std::chrono::milliseconds timeout)
{
    if (!_source)
        co_return std::nullopt;
    const QGeoPositionInfo last = _source->lastKnownPosition();
    // A recent enough last position spares a new request: one 20 s old serves a maximumAge of
    // 30000 ms, but not one of 10000 ms.
    if (last.isValid() && last.timestamp().msecsTo(Async::CurrentClock().UtcNow()) <= maximumAge.count())
        co_return ToGeoposition(last);

    // Connected before the request, because the source may answer from within requestUpdate. The
    // signal would then be over before the wait starts, which is why the result is tested first.
    PositionWaiter waiter(*_source);
    _source->requestUpdate(static_cast<int>(timeout.count()));
    // The source reports its own time-out; the extra second only guards against one that never does.
    if (!waiter.result)
        co_await qCoro(&waiter, &PositionWaiter::done, timeout + std::chrono::seconds(1));
    // Empty outside means that the wait ran out, empty inside that the source reported a failure.
    if (!waiter.result || !*waiter.result)
        co_return std::nullopt;
    co_return ToGeoposition(**waiter.result);
}

std::unique_ptr<IPositionSource> MakePositionSource(const DeviceOverrides& device)
{
    if (device.position)
        return std::make_unique<FixedPositionSource>(*device.position);
    // createDefaultSource gives null when no positioning plugin is available; GetAsync then
    // answers with no position.
    return std::make_unique<QtPositionSource>(QGeoPositionInfoSource::createDefaultSource(nullptr));
}

void HandlePrivacySettingsUri(UriLauncher& launcher, IGeolocator& geolocator)
{
    // The handler keeps a reference, so the geolocator must live as long as the launcher can call
    // it.
    launcher.SetInAppHandler(QString::fromLatin1(Geolocator::PrivacySettingsUri),
                             [&geolocator] { Async::Detach(geolocator.AskAgainAsync()); });
}

} // namespace Tovrin::Platform

#include "Geolocator.moc"
