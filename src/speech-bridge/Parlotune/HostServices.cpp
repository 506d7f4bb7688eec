/*
 * Answers the engine's questions about the app, the device, its preferences, the network and the
 * location from the platform's services. Application and device facts are copied at construction,
 * while preferences go to the store on each call. The network and location parts are live: Start
 * connects signals that lead to Notify, and SetIsEnabled runs a timer whose polls leave a position
 * for GetLocation. A mutex in each guards what callers on other threads share with those
 * callbacks.
 */
#include "speech-bridge/Parlotune/HostServices.h"

#include <cmath>

#include <QLocale>
#include <QNetworkInformation>
#include <QStringList>
#include <QTimer>

#include "platform/Errors.h"
#include "platform/async/Detach.h"

namespace Tovrin::Parlotune {

namespace {

// At scale 1.5, 1281 logical units make 1921.5 and give 1922, while 1283 make 1924.5 and give
// 1924: a half goes to the even neighbour.
uint32_t ToPhysical(double logical, double scale)
{
    const double pixels = std::nearbyint(logical * scale); // the default rounding is half to even
    // Converting a negative double to an unsigned type is undefined, so anything not above zero
    // becomes 0 first.
    return pixels <= 0 ? 0U : static_cast<uint32_t>(pixels);
}

} // namespace

ApplicationInfo::ApplicationInfo(const Platform::IPackageInfo& package,
                                 const Platform::ILocalFolder& localFolder)
    : _id(package.Id().toStdString())
    , _name(package.FamilyName().toStdString())
    , _applicationDataPath(localFolder.Path().toStdString())
{
    const auto version = package.Version();
    _version = std::to_string(version[0]) + '.' + std::to_string(version[1]) + '.' +
               std::to_string(version[2]) + '.' + std::to_string(version[3]);
}

DeviceInfo::DeviceInfo(const Platform::IDeviceFacts& device, const Platform::IScreenFacts& screen,
                       const std::optional<std::string>& locale)
    : _manufacturer(device.Manufacturer().toStdString())
    , _model(device.Model().toStdString())
    , _locale(locale.value_or(std::string()))
{
    // One measurement serves both sides, so width and height share the same moment and scale.
    const auto measured = screen.Measure();
    _screenWidth = ToPhysical(measured.logicalSize.width(), measured.scale);
    _screenHeight = ToPhysical(measured.logicalSize.height(), measured.scale);
}

std::optional<std::string> DeviceInfo::PreferredLanguage()
{
    // The list is in order of preference and only its first entry counts: a leading "C" means no
    // preference even if other languages follow.
    const QStringList languages = QLocale::system().uiLanguages();
    // The C locale names no language: a system without a language setting has no preference.
    if (languages.isEmpty() || languages.front() == QLatin1String("C"))
        return std::nullopt;
    return languages.front().toStdString();
}

PreferencesStorage::PreferencesStorage(Platform::ISettingsStore& settings)
    : _container(settings)
{}

std::string PreferencesStorage::GetString(const std::string& name)
{
    const auto value = _container.Value(QString::fromStdString(name));
    if (!value)
        return {};
    // A value of another type, such as a number, gives a null pointer here and reads as empty
    // text, just like a missing one.
    const auto* text = std::get_if<QString>(&*value);
    return text != nullptr ? text->toStdString() : std::string();
}

void PreferencesStorage::SetString(const std::string& name, const std::string& value)
{
    if (name.empty())
        return;
    try {
        _container.SetValue(QString::fromStdString(name), QString::fromStdString(value));
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // The engine has no way to handle it; it keeps its value for this run.
    }
}

NetworkInfo::NetworkInfo(Platform::INetworkState& network)
    : _network(network)
{}

NetworkInfo::~NetworkInfo()
{
    // The connections have the network objects as sender and context, not this object, which is no
    // QObject. Qt would therefore not drop them by itself, and a later signal would call Notify on
    // a destroyed watcher.
    QObject::disconnect(_availability);
    QObject::disconnect(_medium);
}

ConnectionType NetworkInfo::GetConnectionType()
{
    // Availability outranks the medium: a Wi-Fi link without a usable network is None.
    if (!_network.IsNetworkAvailable())
        return ConnectionType::None;
    const auto* information = QNetworkInformation::instance();
    // Qt has no instance until a backend is loaded; the medium is then unknown and counts as
    // Mobile, as do the media not named below.
    if (information == nullptr)
        return ConnectionType::Mobile;
    switch (information->transportMedium()) {
    case QNetworkInformation::TransportMedium::WiFi:
    case QNetworkInformation::TransportMedium::Ethernet:
        return ConnectionType::WiFi;
    default:
        return ConnectionType::Mobile;
    }
}

void NetworkInfo::Start(std::shared_ptr<INetworkInfoListener> listener)
{
    if (!listener)
        throw ArgumentNullException("listener");
    {
        // The listener is in place before the signals are connected, so the first change already
        // finds it.
        const std::lock_guard lock(_sync);
        _listener = std::move(listener);
    }
    // Without this a second Start would leave the old connections too, and each change would be
    // reported twice.
    QObject::disconnect(_availability);
    QObject::disconnect(_medium);
    _availability = QObject::connect(
        &_network, &Platform::INetworkState::availabilityChanged, &_network, [this](bool) { Notify(); },
        Qt::DirectConnection);
    // Without a Qt backend only changes of availability are reported.
    if (const auto* information = QNetworkInformation::instance())
        _medium = QObject::connect(
            information, &QNetworkInformation::transportMediumChanged, &_network, [this] { Notify(); },
            Qt::DirectConnection);
}

void NetworkInfo::Stop()
{
    QObject::disconnect(_availability);
    QObject::disconnect(_medium);
    const std::lock_guard lock(_sync);
    _listener.reset();
}

// Works on a copy of the listener, which stays alive through the call even if Stop clears the
// member meanwhile. The call is made outside the lock, so a listener may call Start or Stop from
// it without a deadlock. The type is read afresh and not compared with the last one: a move from
// Ethernet to Wi-Fi reports WiFi again.
void NetworkInfo::Notify()
{
    std::shared_ptr<INetworkInfoListener> listener;
    {
        const std::lock_guard lock(_sync);
        listener = _listener;
    }
    if (listener)
        listener->OnConnectionTypeChanged(GetConnectionType());
}

LocationProvider::LocationProvider(Platform::IGeolocator& geolocator, QObject* parent)
    : QObject(parent)
    , _geolocator(geolocator)
{}

LocationProvider::~LocationProvider() = default;

// Returns the stored position without waiting; it is empty before the first successful poll, after
// a failed one and while disabled.
std::optional<Location> LocationProvider::GetLocation()
{
    const std::lock_guard lock(_geolocatorSync);
    return _location;
}

bool LocationProvider::IsEnabled()
{
    const std::lock_guard lock(_geolocatorSync);
    return _isEnabled;
}

void LocationProvider::SetIsEnabled(bool value)
{
    {
        const std::lock_guard lock(_geolocatorSync);
        if (_isEnabled == value)
            return;
        _isEnabled = value;
        // Cleared under the same lock as the flag, so the old position is gone as soon as the
        // provider is disabled, before the timer stops.
        if (!value)
            _location.reset();
    }
    // With this object as context the action runs on its thread, where the timer must be created
    // and destroyed, and is dropped if the object is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, value] {
            if (!value) {
                // Deletes the timer and also expires the weak pointer that a poll still waiting
                // for its answer holds.
                _polling.reset();
                return;
            }
            if (_polling)
                return;
            auto* timer = new QTimer();
            // The timer has no parent: this pointer is its only owner.
            _polling = std::shared_ptr<QObject>(timer);
            timer->setInterval(ReportInterval);
            connect(timer, &QTimer::timeout, this, &LocationProvider::Poll);
            timer->start();
            // The timer first fires after a full interval, so the first position is requested now
            // rather than 60 s later.
            Poll();
        },
        Qt::QueuedConnection);
}

void LocationProvider::Poll()
{
    // The pointers are passed as parameters because a coroutine copies those into its frame;
    // captures would live in the temporary lambda, which is gone once the coroutine has suspended.
    Async::Detach([](LocationProvider* self, std::weak_ptr<QObject> polling) -> QCoro::Task<> {
        const QPointer<LocationProvider> alive(self);
        auto position = co_await self->_geolocator.GetPositionAsync(ReportInterval, ReportInterval);
        // After the wait the object may be gone, or polling may have stopped. If it was disabled
        // and enabled again, the weak pointer still refers to the old timer, so the late answer is
        // dropped.
        if (alive.isNull() || polling.expired())
            co_return;
        const std::lock_guard lock(self->_geolocatorSync);
        // Another thread may have cleared the flag while the timer's removal is still queued;
        // storing now would bring back a position just cleared.
        if (!self->_isEnabled)
            co_return;
        if (position)
            self->_location.emplace(static_cast<float>(position->latitude),
                                    static_cast<float>(position->longitude));
        else
            self->_location.reset();
    }(this, _polling));
}

} // namespace Tovrin::Parlotune
