/*
 * Supplies simple implementations of the interfaces that the backend clients depend on, and
 * bundles them for use with the real HTTP client. A test starts a Standin::Server, builds AppFacts
 * from it for the query builders and CommunicatorServices for the communicators, then joins them
 * through Make or StartupClient. The fakes mostly return public fields at each call, so a test can
 * change a value between two requests. Keep the bundles alive for as long as the clients that were
 * given their members.
 */
#pragma once

#include <memory>

#include <QString>

#include "backend/common/ICountryInitProvider.h"
#include "backend/common/IHostProvider.h"
#include "backend/common/ILocaleProvider.h"
#include "backend/common/IUuidProvider.h"
#include "backend/logs/ILogsService.h"
#include "backend/startup/IStartupClidProvider.h"
#include "backend/startup/StartupCommunicator.h"
#include "backend/startup/StartupDeserializer.h"
#include "backend/startup/StartupQueryBuilder.h"
#include "base/App/ApplicationInfoProvider.h"
#include "base/Geolocation/LocationProvider.h"
#include "base/Hardware/DeviceInfoProvider.h"
#include "base/Http/Counter.h"
#include "base/Http/HttpCommunicator.h"
#include "base/Http/INetworkInformationProvider.h"
#include "base/Http/IUserAgentProvider.h"
#include "standin/Server.h"
#include "support/FakeDevice.h"
#include "support/FakeLocation.h"

// What the backend clients' tests share: the services every communicator takes, and the
// stand-in's address in the form the app's settings give hosts.
namespace Tovrin::Search::Testing {

class Network final : public Http::INetworkInformationProvider
{
public:
    bool IsNetworkAvailable() const override { return available; }
    // Set to false to let a client find the network gone.
    bool available = true;
};

class UserAgent final : public Http::IUserAgentProvider
{
public:
    QString GetUserAgent() const override { return u"Tovrin.Search/5.2 (tests)"_qs; }
};

/// The services of one communicator, with the real HTTP client.
struct CommunicatorServices
{
    Http::Counter counter;
    Network network;
    UserAgent userAgent;

    // The communicator and deserializer types are named by the caller and the query builder's type
    // is deduced. It fits communicators whose constructor takes these five arguments in this
    // order; each gets a deserializer of its own.
    template <class Communicator, class Deserializer, class QueryBuilder>
    std::unique_ptr<Communicator> Make(QueryBuilder& queryBuilder)
    {
        return std::make_unique<Communicator>(counter, network, std::make_shared<Deserializer>(),
                                              queryBuilder, userAgent);
    }
};

inline QString HostOf(const Standin::Server& server)
{
    return QString::fromStdString(server.Address());
}

/// Every kind of request goes to one host.
class Hosts final : public Common::IHostProvider
{
public:
    explicit Hosts(QString host)
        : host(std::move(host))
    {}
    // The host type is ignored, so a test cannot tell from the host alone which kind was asked
    // for.
    QString GetHost(Common::HostType) const override { return host; }
    QString host;
};

class Locale final : public Common::ILocaleProvider
{
public:
    QString GetLocale() const override { return locale; }
    // Derived from the locale, so it follows a change: "en-US" gives "en". This holds for
    // two-letter language codes only.
    QString GetLanguageId() const override { return locale.left(2); }
    QString locale = u"en-US"_qs;
};

class Uuids final : public Common::IUuidProvider
{
public:
    std::optional<QString> Uuid() const override { return stored; }
    void Update(const QString& uuid) override
    {
        stored = uuid;
        ++updates;
    }
    std::optional<QString> stored;
    // Counts calls, not changes: storing the same value twice gives 2.
    int updates = 0;
};

class Countries final : public Common::ICountryInitProvider
{
public:
    QString CountryCode() const override { return code; }
    void Update(const QString& countryCode, bool isReliable) override
    {
        code = countryCode;
        // Only the last call's values are kept; `updates` tells how many there were.
        reliable = isReliable;
        ++updates;
    }
    QString code;
    bool reliable = false;
    int updates = 0;
};

class StartupClid final : public Startup::IStartupClidProvider
{
public:
    QString Clid() const override { return u"1000001"_qs; }
};

/// The app's and the device's facts over the platform's fakes, with the real providers.
struct AppFacts
{
    // The other members use their default initialisers in declaration order. The providers take
    // the fakes as arguments, so `package`, `device`, `screen` and `geolocator` must each stay
    // above the provider built from it.
    explicit AppFacts(const Standin::Server& server)
        : hosts(HostOf(server))
    {}

    /// Version 5.2.0.0, which travels as 502.
    Tovrin::Testing::FakePackageInfo package = [] {
        Tovrin::Testing::FakePackageInfo info;
        info.version = {5, 2, 0, 0};
        return info;
    }();
    Tovrin::App::ApplicationInfoProvider application{package};
    Tovrin::Testing::FakeDeviceFacts device;
    Tovrin::Testing::FakeScreenFacts screen;
    Hardware::DeviceInfoProvider deviceInfo{device, screen};
    Tovrin::Testing::FakeGeolocator geolocator;
    Geolocation::LocationProvider location{geolocator};
    Hosts hosts;
    Locale locale;
    Uuids uuids;
    StartupClid clid;
};

/// Keeps the search-log events that a client reports, in order.
class RecordingLog final : public Logs::ILogsService
{
public:
    // Nothing is sent: both tasks finish at once, and the events stay in the list after a flush.
    QCoro::Task<> SendLogsAsync() override { co_return; }
    QCoro::Task<> FlushAsync() override { co_return; }
    void ReportEvent(std::shared_ptr<Logs::Event> evnt) override { events.push_back(std::move(evnt)); }

    // Fails loudly on a wrong expectation: an index past the end throws std::out_of_range, and an
    // event of another type throws std::bad_cast.
    template <class T> const T& At(std::size_t index) const
    {
        return dynamic_cast<const T&>(*events.at(index));
    }

    std::vector<std::shared_ptr<Logs::Event>> events;
};

/// The start-up request as the app sends it, over the facts' providers.
struct StartupClient
{
    // StartupCommunicator takes the user agent before the query builder, the reverse of the order
    // in Make, so it is built directly here.
    StartupClient(AppFacts& facts, CommunicatorServices& services)
        : queryBuilder(facts.hosts, facts.application, facts.uuids, facts.clid, facts.locale,
                       facts.deviceInfo, facts.location)
        , communicator(services.counter, services.network, std::make_shared<Startup::StartupDeserializer>(),
                       services.userAgent, queryBuilder)
    {}

    // Must stay above `communicator`, whose constructor takes it; members are initialised in this
    // order, whatever the initialiser list says.
    Startup::StartupQueryBuilder queryBuilder;
    Startup::StartupCommunicator communicator;
};

} // namespace Tovrin::Search::Testing
