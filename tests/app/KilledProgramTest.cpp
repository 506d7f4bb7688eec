#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QDir>
#include <QRegularExpression>
#include <QUrlQuery>

#include "AnalyticsEndpoints.h"
#include "analytics/DTO/ReportMessage.h"
#include "analytics/DTO/SessionsProtoSerializer.h"
#include "analytics/Platform/LocalFolderStorage.h"
#include "analytics/SessionRepository.h"
#include "app/LocationManager.h"
#include "app/Models/MainModel.h"
#include "app/ProgramTesting.h"
#include "app/UuidProvider.h"
#include "backend/suggest/HistoryManager.h"
#include "base/App/ApplicationSettings.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/ApplicationSettingsRepository.h"
#include "platform/SettingsStore.h"
#include "standin/Server.h"

// The real program killed with SIGKILL at random moments of its start-up, its work and its exit:
// every next start comes up, and what it had stored is whole. The state is read and written
// through the app's own stores while no program runs.
namespace Tovrin::Search::Program {
namespace {

using Testing::AppRun;
using Testing::Child;
using Testing::ProgramRun;
using Testing::WaitUntil;
using Clock = std::chrono::steady_clock;
using Sessions = std::vector<Tessavo::DTO::ReportMessage::Session>;

/// An event as stored and as reported: its session, its number there and its type.
using EventKey = std::tuple<std::uint64_t, std::uint64_t, int>;

/// The settings file and the local folder through the app's own readers and writers.
class Stores
{
public:
    explicit Stores(const QString& dataFolder)
        : _settingsStore(dataFolder + u"/settings.json"_qs)
        , _localFolder(dataFolder + u"/LocalState"_qs)
    {}

    /// What was wrong with the settings file found; empty when it was sound or missing.
    QString Damage() const { return _settingsStore.DamageReport().value_or(QString()); }
    std::optional<QString> Uuid() { return App::UuidProvider(_settings).Uuid(); }
    Suggest::HistoryManager& History() { return _history; }
    App::LocationManager& Location() { return _location; }

    /// The usage events saved for a later report; a key stored twice is counted twice.
    std::multiset<EventKey> SavedEvents() const
    {
        const Tessavo::DTO::SessionsProtoSerializer serializer;
        Tessavo::Platform::LocalFolderStorage<Sessions> storage(serializer, _localFolder);
        std::multiset<EventKey> keys;
        const auto sessions =
            storage.Read(QString::fromLatin1(Tessavo::SessionRepository::TovrinTessavoSessionsFileName));
        for (const auto& session : sessions.value_or(Sessions{}))
            for (const auto& event : session.Events)
                keys.emplace(session.Id, event.Number, static_cast<int>(event.Type));
        return keys;
    }

private:
    Platform::JsonSettingsStore _settingsStore;
    QString _localFolder;
    Tovrin::App::ApplicationSettings _settings{_settingsStore};
    Serialization::JsonSerializer<Suggest::Models::HistoryModel> _historyJson;
    Storage::ApplicationSettingsRepository<Suggest::Models::HistoryModel> _historyRepository{_settings,
                                                                                             _historyJson};
    Suggest::HistoryManager _history{_historyRepository};
    Serialization::JsonSerializer<App::Models::MainModel> _mainJson;
    Storage::ApplicationSettingsRepository<App::Models::MainModel> _mainRepository{_settings, _mainJson};
    App::LocationManager _location{_mainRepository};
};

/// The history's texts, newest first.
std::vector<QString> Texts(const Suggest::HistoryManager& history)
{
    std::vector<QString> texts;
    for (const auto& item : history.Items())
        texts.push_back(item.Text);
    return texts;
}

std::string Describe(const std::vector<std::string>& lines)
{
    std::string described;
    for (const std::string& line : lines)
        described += "\n  " + line;
    return described;
}

std::string Describe(const std::vector<QString>& texts)
{
    std::string described;
    for (const QString& text : texts)
        described += " \"" + text.toStdString() + "\"";
    return described;
}

std::multiset<EventKey> DeliveredEvents(const std::vector<Standin::Analytics::ReceivedReport>& reports,
                                        std::size_t from)
{
    std::multiset<EventKey> keys;
    for (std::size_t i = from; i < reports.size(); ++i)
        for (const auto& session : reports[i].sessions)
            for (const auto& event : session.events)
                keys.emplace(session.id, event.number, event.type);
    return keys;
}

/// The user identifiers that the app's start-up requests carried, from request `from` on.
std::vector<std::string> SentUuids(const std::vector<Standin::RecordedRequest>& requests, std::size_t from)
{
    std::vector<std::string> uuids;
    for (std::size_t i = from; i < requests.size(); ++i) {
        if (requests[i].Path() != "/tovmobile/startup")
            continue;
        const QUrlQuery query(QString::fromStdString(std::string(requests[i].Query())));
        uuids.push_back(query.queryItemValue(u"uuid"_qs).toStdString());
    }
    return uuids;
}

/// When in a run the kill comes.
enum class Moment
{
    StartUp, ///< any time from the start on, the first frame perhaps not yet out
    Work,    ///< after the first frame, while the start-up's requests and saves go on
    Exit,    ///< after SIGTERM, while the app suspends, saves and ends
};

const char* NameOf(Moment moment)
{
    switch (moment) {
    case Moment::StartUp:
        return "start-up";
    case Moment::Work:
        return "work";
    case Moment::Exit:
        return "exit";
    }
    return "";
}

int MomentCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TOVRIN_KILL_MOMENTS", &ok);
    return ok && count > 0 ? count : 6;
}

std::uint32_t Seed()
{
    bool ok = false;
    const auto seed = static_cast<std::uint32_t>(qEnvironmentVariable("TOVRIN_KILL_SEED").toULong(&ok));
    return ok ? seed : std::random_device{}();
}

TEST(KilledProgramTest, EveryNextStartComesUpWithTheUserIdentifierHistoryRegionAndSavedEventsIntact)
{
    const std::uint32_t seed = Seed();
    const int moments = MomentCount();
    SCOPED_TRACE("replay with TOVRIN_KILL_SEED=" + std::to_string(seed) +
                 " TOVRIN_KILL_MOMENTS=" + std::to_string(moments));
    std::mt19937 random(seed);
    const auto uniform = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };

    Standin::Server::Options options;
    options.dataDirectory = TOVRIN_STANDIN_DATA;
    Standin::Server server(options);
    const auto reports = Standin::Analytics::AddAnalyticsEndpoints(server);
    ProgramRun run(QString::fromStdString(server.Address()), {{u"locationAccess"_qs, u"deny"_qs}},
                   ProgramRun::Display::Offscreen);
    // Qt's render loop says when it has drawn a frame.
    run.environment.insert(u"QT_LOGGING_RULES"_qs, u"qt.scenegraph.time.renderloop.debug=true"_qs);
    const QString dataFolder = run.DataFolder();
    ASSERT_TRUE(QDir().mkpath(dataFolder));

    // A region chosen by hand in the settings, before the first start.
    const Common::Models::RegionModel region{.Id = 143, .Name = u"Wien"_qs, .ParentName = u"Österreich"_qs};
    Stores(dataFolder).Location().UpdateRegion(false, region);

    std::optional<QString> uuid;
    std::map<EventKey, int> deliveredInRun;               ///< the first run that reported each event
    std::map<int, std::multiset<EventKey>> savedAfterRun; ///< from run -1, before the first start
    std::map<Moment, int> counts;

    for (int i = 0; i <= moments; ++i) {
        const bool last = i == moments;
        const Moment moment = last ? Moment::Work : static_cast<Moment>(uniform(0, 2));
        SCOPED_TRACE("run " + std::to_string(i) +
                     (last ? ", the last" : std::string(", killed in ") + NameOf(moment)));

        // A search stored before this start; the history keeps the newest ten.
        std::vector<QString> history;
        {
            Stores stores(dataFolder);
            stores.History().SaveQuery(u"weather in vienna %1"_qs.arg(i));
            history = Texts(stores.History());
        }

        const std::size_t reportsBefore = reports->Reports().size();
        const std::size_t requestsBefore = server.Requests().size();
        AppRun app(run);
        const auto started = Clock::now();
        switch (moment) {
        case Moment::StartUp:
            EXPECT_TRUE(app.RunUntil(started + std::chrono::milliseconds(uniform(0, 1500))))
                << "the app ended by itself:\n"
                << app.Output();
            break;
        case Moment::Work:
            ASSERT_TRUE(app.AwaitFirstFrame()) << "no first frame:\n" << app.Output();
            EXPECT_TRUE(app.RunUntil(Clock::now() + std::chrono::milliseconds(uniform(0, 3000))))
                << "the app ended by itself:\n"
                << app.Output();
            break;
        case Moment::Exit:
            ASSERT_TRUE(app.AwaitFirstFrame()) << "no first frame:\n" << app.Output();
            app.RunUntil(Clock::now() + std::chrono::milliseconds(uniform(0, 1000)));
            app.Terminate();
            app.RunUntil(Clock::now() + std::chrono::milliseconds(uniform(0, 600)));
            break;
        }
        if (last) {
            app.Terminate();
            EXPECT_TRUE(app.EndsCleanly()) << app.Output();
        } else {
            app.Kill();
            ++counts[moment];
        }
        // What the program sent just before it ended may still be read or handled by the
        // stand-in: each report is counted for the run that sent it, not for the next one.
        ASSERT_TRUE(server.AwaitSettled(std::chrono::minutes(1)))
            << "the stand-in did not finish the requests of the ended run:"
            << Describe(server.UnsettledConnections());

        Stores stores(dataFolder);
        ASSERT_TRUE(stores.Damage().isEmpty()) << stores.Damage().toStdString();
        // The user identifier, once the handshake stored it, stays and goes with every start.
        const auto storedUuid = stores.Uuid();
        if (uuid)
            EXPECT_EQ(storedUuid, uuid);
        for (const std::string& sent : SentUuids(server.Requests(), requestsBefore))
            if (uuid)
                EXPECT_EQ(sent, uuid->toStdString()) << "a start-up request without the stored identifier";
        if (!uuid)
            uuid = storedUuid;
        EXPECT_EQ(Texts(stores.History()), history)
            << "stored:" << Describe(Texts(stores.History())) << "\nexpected:" << Describe(history);
        EXPECT_EQ(stores.Location().Region(), region);
        EXPECT_FALSE(stores.Location().IsRegionDetectionEnabled());

        // Saved events are reported or still saved; an event reported twice was still saved after
        // the run that first reported it, whose acknowledgement was then in flight.
        const auto nowSaved = stores.SavedEvents();
        EXPECT_EQ(std::set<EventKey>(nowSaved.begin(), nowSaved.end()).size(), nowSaved.size())
            << "an event saved twice";
        const auto reported = DeliveredEvents(reports->Reports(), reportsBefore);
        for (const EventKey& key : savedAfterRun[i - 1])
            EXPECT_TRUE(nowSaved.contains(key) || reported.contains(key))
                << "event " << std::get<1>(key) << " of session " << std::get<0>(key) << " lost";
        for (const EventKey& key : reported) {
            const auto first = deliveredInRun.find(key);
            if (first == deliveredInRun.end()) {
                deliveredInRun.emplace(key, i);
                continue;
            }
            EXPECT_TRUE(first->second != i && savedAfterRun[first->second].contains(key))
                << "event " << std::get<1>(key) << " of session " << std::get<0>(key)
                << " reported again after run " << first->second << " had it accepted";
        }
        savedAfterRun[i] = nowSaved;
        if (HasFailure()) {
            ADD_FAILURE() << "the run's output:\n" << app.Output();
            break;
        }
    }
    EXPECT_TRUE(uuid.has_value()) << "no start stored the user identifier";
    std::printf("seed %u: killed %d times, %d in start-up, %d at work, %d at exit; %zu events reported\n",
                seed, counts[Moment::StartUp] + counts[Moment::Work] + counts[Moment::Exit],
                counts[Moment::StartUp], counts[Moment::Work], counts[Moment::Exit], deliveredInRun.size());
}

} // namespace
} // namespace Tovrin::Search::Program
