#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/ProgramTesting.h"
#include "app/UuidProvider.h"
#include "backend/kavlo/Models/KavloModel.h"
#include "backend/suggest/HistoryManager.h"
#include "base/App/ApplicationSettings.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/ApplicationSettingsRepository.h"
#include "platform/SettingsStore.h"
#include "standin/Server.h"

// The real program against answers far larger or stranger than any real one, and against what
// such answers, or earlier versions, left stored: its window keeps drawing, it ends when told to,
// and the next start shows its window with everything else kept.
namespace Tovrin::Search::Program {
namespace {

using Testing::AppRun;
using Testing::ProgramRun;
using Testing::WaitUntil;
using namespace std::chrono_literals;

/// The stand-in with its samples, and a run of the program against it with frames told.
class HostileAnswers : public testing::Test
{
protected:
    HostileAnswers()
        : server(Options())
        , run(QString::fromStdString(server.Address()), {{u"locationAccess"_qs, u"deny"_qs}},
              ProgramRun::Display::Offscreen)
    {
        run.environment.insert(u"QT_LOGGING_RULES"_qs, Testing::FrameLogging);
        EXPECT_TRUE(QDir().mkpath(LocalFolder()));
    }

    static Standin::Server::Options Options()
    {
        Standin::Server::Options options;
        options.dataDirectory = TOVRIN_STANDIN_DATA;
        return options;
    }

    QString LocalFolder() const { return run.DataFolder() + u"/LocalState"_qs; }
    QString SettingsPath() const { return run.DataFolder() + u"/settings.json"_qs; }
    qint64 StoredPageSize() const { return QFileInfo(LocalFolder() + u"/KavloModel"_qs).size(); }

    /// The stand-in's own home page, as it answers the app's request.
    nlohmann::json HomePage(const std::string& target)
    {
        httplib::Client client(server.Address());
        const auto answer = client.Get(target);
        EXPECT_TRUE(answer && answer->status == 200);
        return nlohmann::json::parse(answer ? answer->body : std::string("{}"));
    }

    /// Whether the window, once drawn, still draws after the answers came and ends when told to.
    static void ExpectAnswering(AppRun& app)
    {
        ASSERT_TRUE(app.AwaitFirstFrame()) << "no first frame:\n" << app.Output();
        app.Terminate();
        EXPECT_TRUE(app.EndsCleanly()) << "a termination did not end the run:\n" << app.Output();
    }

    Standin::Server server;
    ProgramRun run;
};

TEST_F(HostileAnswers, AHomePageOfFortyThousandLinesIsStoredCutAndTheNextStartShowsAtOnce)
{
    // A first run asks for the page as the app does; the next one gets it with forty thousand lines.
    std::string target;
    {
        AppRun first(run);
        const auto request = server.WaitForRequest("GET", "/search/vps", 30s);
        ASSERT_TRUE(request) << first.Output();
        target = request->target;
        ASSERT_TRUE(WaitUntil([&] { return StoredPageSize() > 0; }, 30s)) << first.Output();
        ExpectAnswering(first);
    }
    ASSERT_TRUE(QFile::remove(LocalFolder() + u"/KavloModel"_qs));
    server.ClearRequests();
    nlohmann::json page = HomePage(target);
    nlohmann::json& lines = page["news"]["rubrics"][0]["news"];
    const nlohmann::json line = lines[0];
    for (int i = 0; i < 40000; ++i)
        lines.push_back(line);
    const std::string body = page.dump();
    ASSERT_GT(body.size(), 2'000'000u);
    server.Script("GET", "/search/vps", Standin::Answer::Json(body));
    {
        AppRun app(run);
        ASSERT_TRUE(server.WaitForRequest("GET", "/search/vps", 30s)) << app.Output();
        // Reading the 8 MB answer takes the sanitizer build some 45 s of the pool's time.
        ASSERT_TRUE(WaitUntil([&] { return StoredPageSize() > 0; }, 180s)) << "the page was not stored";
        ExpectAnswering(app);
    }
    // A page of a few blocks with a few lines each, whatever the answer held.
    EXPECT_LT(StoredPageSize(), 64 * 1024);

    server.ClearScripts();
    AppRun next(run);
    ExpectAnswering(next);
}

TEST_F(HostileAnswers, AStoredPageTooCostlyToShowIsDroppedAndTheNextStartAsksForItAgain)
{
    // A page stored by an earlier version from such an answer, and fresh: nothing would ask again.
    using namespace Kavlo::Models;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto fresh = [&](auto& block) {
        block->TimeToUpdate = now.addSecs(3600);
        block->TimeToHide = now.addSecs(7200);
    };
    KavloModel stored;
    stored.Lang = u"en"_qs;
    auto alert = std::make_shared<AlertModel>();
    alert->City = u"Wien"_qs;
    alert->Date = now;
    fresh(alert);
    auto informers = std::make_shared<InformersModel>();
    InformerModel informer;
    informer.ImageUrl = u"https://example.invalid/i.png"_qs;
    informer.Text = u"+3"_qs;
    informers->Items.push_back(informer);
    fresh(informers);
    auto news = std::make_shared<NewsModel>();
    NewsRubricModel rubric;
    rubric.Title = u"Top stories"_qs;
    NewsItemModel item;
    item.Text = u"City council approves a new tram line to the harbour"_qs;
    rubric.Items.assign(40000, item);
    news->Items.push_back(std::move(rubric));
    fresh(news);
    stored.Items = {alert, informers, news};
    QFile file(LocalFolder() + u"/KavloModel"_qs);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    Serialization::JsonSerializer<KavloModel>().Serialize(stored, file);
    file.close();

    AppRun app(run);
    EXPECT_TRUE(server.WaitForRequest("GET", "/search/vps", 30s)) << "the page was not asked for again";
    ASSERT_TRUE(WaitUntil([&] { return StoredPageSize() < 64 * 1024; }, 30s));
    ExpectAnswering(app);
}

TEST_F(HostileAnswers, AnAnswerBeyondTheBoundFailsBeforeItIsRead)
{
    // Thirty MB of elements never closed, for each of the start-up's attempts: read whole, the
    // reader's open elements alone took two GB.
    std::string body = "<?xml version=\"1.0\"?><startup>";
    for (int i = 0; i < 10 << 20; ++i)
        body += "<a>";
    server.Script("GET", "/tovmobile/startup", Standin::Answer::Xml(body));
    server.Script("POST", "/tovmobile/startup", Standin::Answer::Xml(body));

    AppRun app(run);
    ASSERT_TRUE(app.AwaitFirstFrame()) << app.Output();
    ASSERT_TRUE(WaitUntil(
        [&] {
            std::size_t attempts = 0;
            for (const auto& request : server.Requests())
                attempts += request.Path() == "/tovmobile/startup";
            return attempts >= 5;
        },
        60s));
    // Each attempt ends at the bound: the run's peak stays far below one answer's size in a tree.
    QFile status(QStringLiteral("/proc/%1/status").arg(app.ProcessId()));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(status.readAll());
    const auto peak = QRegularExpression(u"VmHWM:\\s*(\\d+) kB"_qs).match(text).captured(1).toLongLong();
    EXPECT_LT(peak, 1024 * 1024) << "peak of " << peak << " kB";
    ExpectAnswering(app);
    QFile settings(SettingsPath());
    EXPECT_LT(settings.size(), 1024 * 1024) << "an answer beyond the bound was stored";
}

TEST_F(HostileAnswers, TwentyThousandSuggestionsLeaveTheWindowAnsweringKeys)
{
    // Over a MB of suggestions, within the bound: words, and facts all through.
    nlohmann::json suggests = nlohmann::json::array();
    for (int i = 0; i < 20000; ++i) {
        suggests.push_back({{"query", "w word " + std::to_string(i) + " of seventy thousand suggestions"}});
        if (i % 7 == 0)
            suggests.push_back({{"query", "w fact"}, {"description", "+3"}});
    }
    const std::string body = nlohmann::json{{"request_id", "huge"}, {"suggests", suggests}}.dump();
    ASSERT_GT(body.size(), 1'000'000u);
    ASSERT_LT(body.size(), 8u << 20);
    server.Script("GET", "/search/suggest", Standin::Answer::Json(body));

    // A display of its own, with keys typed into it as a person types them.
    ProgramRun shown(QString::fromStdString(server.Address()),
                     {{u"locationAccess"_qs, u"deny"_qs}, {u"theme"_qs, u"light"_qs}});
    ASSERT_FALSE(shown.displayName.isEmpty());
    shown.environment.insert(u"QT_LOGGING_RULES"_qs, Testing::FrameLogging);
    AppRun app(shown, {u"-qwindowgeometry"_qs, u"400x720+0+0"_qs});
    ASSERT_TRUE(app.AwaitFirstFrame()) << app.Output();
    const auto xdotool = [&](const QStringList& arguments) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_qs, shown.displayName);
        tool.setProcessEnvironment(environment);
        tool.start(u"xdotool"_qs, arguments);
        return tool.waitForFinished() && tool.exitCode() == 0;
    };
    // The home page's search bar, then a letter: the suggestions are asked for.
    ASSERT_TRUE(WaitUntil([&] {
        xdotool({u"mousemove"_qs, u"200"_qs, u"82"_qs, u"click"_qs, u"1"_qs});
        xdotool({u"type"_qs, u"w"_qs});
        return server.WaitForRequest("GET", "/search/suggest", 1s).has_value();
    })) << app.Output();

    // The answer is on screen once the first word's chip is, as a screenshot shows it; then every
    // key still moves the caret and draws the window anew.
    QByteArray pixel;
    const auto firstChip = [&] {
        QProcess shot;
        shot.start(u"import"_qs, {u"-display"_qs, shown.displayName, u"-window"_qs, u"root"_qs, u"-crop"_qs,
                                  u"1x1+30+91"_qs, u"txt:-"_qs});
        pixel = shot.waitForFinished() ? shot.readAllStandardOutput() : QByteArray();
        // A chip's tint is green over red; the page and the panel around it are warm or white.
        const auto rgb =
            QRegularExpression(u"srgb\\((\\d+),(\\d+),(\\d+)\\)"_qs).match(QString::fromLatin1(pixel));
        return rgb.hasMatch() && rgb.captured(2).toInt() - rgb.captured(1).toInt() >= 8;
    };
    EXPECT_TRUE(WaitUntil(firstChip)) << "the suggestions did not show, the place of the first word is "
                                      << pixel.toStdString() << app.Output();
    for (const char* key : {"Left", "Right"}) {
        const int before = app.Frames();
        ASSERT_TRUE(xdotool({u"key"_qs, QString::fromLatin1(key)}));
        EXPECT_TRUE(WaitUntil([&] { return app.Frames() > before; })) << "no frame after the key " << key;
    }
    app.Terminate();
    EXPECT_TRUE(app.EndsCleanly()) << "a termination did not end the run:\n" << app.Output();
}

/// The settings file and the history through the app's own stores, while no program runs.
struct StoredSettings
{
    explicit StoredSettings(const QString& path)
        : store(path)
    {}

    Platform::JsonSettingsStore store;
    Tovrin::App::ApplicationSettings settings{store};
    Serialization::JsonSerializer<Suggest::Models::HistoryModel> historyJson;
    Storage::ApplicationSettingsRepository<Suggest::Models::HistoryModel> historyRepository{settings,
                                                                                            historyJson};
    Suggest::HistoryManager history{historyRepository};
    App::UuidProvider uuid{settings};

    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const auto& item : history.Items())
            texts.push_back(item.Text);
        return texts;
    }
};

TEST_F(HostileAnswers, AHugeHistoryEntryStopsNoStart)
{
    // Entries as an earlier version stored the backend's corrected query. A long one is cut and
    // the others stay; one beyond any model the app writes is not read at all, for the text of
    // fifty MB cost the sanitizer build 22 s on the window's thread, and the history starts anew.
    const struct
    {
        qsizetype length;
        std::vector<QString> kept;
    } cases[] = {
        {1 << 20, {QString(Suggest::HistoryManager::MaxQueryLength, u'w'), u"weather"_qs}},
        {50 << 20, {}},
    };
    for (const auto& [length, kept] : cases) {
        SCOPED_TRACE(length);
        QFile::remove(SettingsPath());
        {
            StoredSettings stored(SettingsPath());
            stored.uuid.Update(u"stored-uuid"_qs);
            stored.history.SaveQuery(u"weather"_qs);
        }
        {
            Platform::JsonSettingsStore store(SettingsPath());
            const QString key = u"Tovrin.Search.Suggest.Models.HistoryModel"_qs;
            const QString huge(length, u'w');
            store.SetValue(key, u"{\"Items\":[{\"Text\":\"%1\"},{\"Text\":\"weather\"}]}"_qs.arg(huge));
        }

        AppRun app(run);
        ExpectAnswering(app);

        StoredSettings stored(SettingsPath());
        EXPECT_FALSE(stored.store.DamageReport());
        EXPECT_EQ(stored.uuid.Uuid(), u"stored-uuid"_qs);
        EXPECT_EQ(stored.Texts(), kept);
        EXPECT_LT(QFileInfo(SettingsPath()).size(), 64 * 1024);
    }
}

TEST_F(HostileAnswers, OneDamagedSettingsEntryCostsOnlyItself)
{
    {
        StoredSettings stored(SettingsPath());
        stored.uuid.Update(u"stored-uuid"_qs);
        stored.history.SaveQuery(u"weather"_qs);
        stored.store.SetValue(u"Count"_qs, std::int32_t{3});
    }
    // One value that no longer matches its stored type.
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(file.readAll().toStdString());
    file.close();
    document["Count"]["value"] = "three";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(document.dump()));
    file.close();

    AppRun app(run);
    ExpectAnswering(app);

    StoredSettings stored(SettingsPath());
    EXPECT_FALSE(stored.store.DamageReport()) << "the run wrote the file anew";
    EXPECT_EQ(stored.uuid.Uuid(), u"stored-uuid"_qs);
    EXPECT_EQ(stored.Texts(), std::vector<QString>{u"weather"_qs});
    EXPECT_TRUE(stored.store.Contains(u"Version"_qs)) << "the run's own settings were written";
    EXPECT_FALSE(stored.store.Contains(u"Count"_qs));
    EXPECT_EQ(QDir(run.DataFolder()).entryList({u"settings.json.damaged-*"_qs}).size(), 1);
}

} // namespace
} // namespace Tovrin::Search::Program
