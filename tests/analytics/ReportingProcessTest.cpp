// A real reporting process, killed without warning while it saves or posts; a second run must
// deliver every event that the first one had saved.
#include <gtest/gtest.h>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include "AnalyticsEndpoints.h"
#include "analytics/DL/Config.h"
#include "analytics/Log/TessavoLogger.h"
#include "analytics/TessavoBootstrapper.h"
#include "analytics/TovrinTessavo.h"
#include "standin/Server.h"
#include "support/Await.h"
#include "support/FakeDevice.h"
#include "support/FakeHttp.h"
#include "support/FakeLifecycle.h"
#include "support/FakeLocation.h"

extern char** environ;

namespace Tovrin::Tessavo {
namespace {

constexpr auto Key = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr auto FolderVariable = "TOVRIN_ANALYTICS_REPORTER_FOLDER";
constexpr auto HostVariable = "TOVRIN_ANALYTICS_REPORTER_HOST";
constexpr auto ProgressVariable = "TOVRIN_ANALYTICS_REPORTER_PROGRESS";
constexpr auto ModeVariable = "TOVRIN_ANALYTICS_REPORTER_MODE";

void WriteProgress(const QString& path, int saved)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(saved));
        file.commit();
    }
}

// The reporting process: the app's way into the SDK (logger sink and facade) over the real SDK
// and files. "report" logs numbered events and saves after every five, noting how many are
// saved; "deliver" only starts, so that the SDK sends what it finds stored.
TEST(ReportingProcessChild, ReportsUntilKilled)
{
    const QString folder = qEnvironmentVariable(FolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the child of ReportingProcessTest";
    const QString progress = qEnvironmentVariable(ProgressVariable);
    const bool deliverOnly = qEnvironmentVariable(ModeVariable) == u"deliver";

    static Testing::FakeDeviceFacts device;
    static Testing::FakePackageInfo package;
    static Testing::FakeGeolocator geolocator;
    static Testing::FakeNetworkState network;
    static Testing::FakeApplicationLifecycle lifecycle;
    TessavoBootstrapper::SetEnvironment({folder, QUrl(qEnvironmentVariable(HostVariable)), &device, &package,
                                         &geolocator, &network, &lifecycle});
    Log::TessavoLogger sink;
    sink.Init(QString::fromLatin1(Key));

    QEventLoop loop;
    QTimer tick;
    int next = 0;
    if (!deliverOnly) {
        sink.LogCrash(std::make_exception_ptr(std::runtime_error("first crash")));
        sink.LogError(std::nullopt, std::make_exception_ptr(std::logic_error("handled")));
        QObject::connect(&tick, &QTimer::timeout, [&] {
            for (int i = 0; i < 5; ++i)
                sink.LogEvent(QStringLiteral("ev-%1").arg(next++));
            TovrinTessavo::ReportExit(); // queues the stop and saves before it returns
            WriteProgress(progress, next);
            TovrinTessavo::TessavoService().SendEventsBuffer();
        });
        tick.start(0);
    }
    loop.exec(); // until killed
}

/// Starts this program as the reporting process.
class Reporter
{
public:
    Reporter(const QString& folder, const std::string& host, const QString& progress, const char* mode)
    {
        const std::string program = QCoreApplication::applicationFilePath().toStdString();
        std::vector<std::string> settings{
            "--gtest_filter=ReportingProcessChild.ReportsUntilKilled",
            std::string(FolderVariable) + "=" + folder.toStdString(),
            std::string(HostVariable) + "=" + host,
            std::string(ProgressVariable) + "=" + progress.toStdString(),
            std::string(ModeVariable) + "=" + mode,
            "QT_QPA_PLATFORM=offscreen",
        };
        std::vector<char*> arguments{const_cast<char*>(program.c_str()), settings[0].data(), nullptr};
        std::vector<char*> environment;
        for (std::size_t i = 1; i < settings.size(); ++i)
            environment.push_back(settings[i].data());
        for (char** variable = environ; *variable; ++variable)
            environment.push_back(*variable);
        environment.push_back(nullptr);
        // posix_spawn rather than fork: the test process has threads of its own.
        _spawned =
            posix_spawn(&_pid, program.c_str(), nullptr, nullptr, arguments.data(), environment.data()) == 0;
    }
    ~Reporter() { Kill(); }

    bool Spawned() const { return _spawned; }
    bool Running()
    {
        int status = 0;
        return _pid > 0 && waitpid(_pid, &status, WNOHANG) == 0;
    }
    /// SIGKILL: no handler, no save, no goodbye.
    bool Kill()
    {
        if (_pid <= 0)
            return false;
        ::kill(_pid, SIGKILL);
        int status = 0;
        const bool killed = waitpid(_pid, &status, 0) == _pid && WIFSIGNALED(status);
        _pid = 0;
        return killed;
    }

private:
    pid_t _pid = 0;
    bool _spawned = false;
};

int ReadProgress(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toInt() : 0;
}

class ReportingProcessTest : public testing::Test
{
protected:
    ReportingProcessTest() { reports = Standin::Analytics::AddAnalyticsEndpoints(server); }

    QString Progress() const { return work.filePath(QStringLiteral("progress")); }
    QString Folder() const { return work.filePath(QStringLiteral("LocalState")); }
    /// Every event name that reached the report endpoint, with the crash and error texts.
    std::set<std::string> Delivered() const
    {
        std::set<std::string> names;
        for (const auto& report : reports->Reports())
            for (const auto& session : report.sessions)
                for (const auto& event : session.events) {
                    if (event.type == 3 || event.type == 6)
                        names.insert(std::to_string(event.type) + ":" + event.name + ":" + event.value);
                    else
                        names.insert(event.name);
                }
        return names;
    }
    bool AllDelivered(int saved) const
    {
        const auto names = Delivered();
        for (int i = 0; i < saved; ++i)
            if (!names.contains("ev-" + std::to_string(i)))
                return false;
        return names.contains("3::std::runtime_error: first crash") &&
               names.contains("6::std::logic_error: handled");
    }
    std::string Missing(int saved) const
    {
        const auto names = Delivered();
        std::string missing;
        for (int i = 0; i < saved; ++i)
            if (!names.contains("ev-" + std::to_string(i)))
                missing += " ev-" + std::to_string(i);
        for (const auto& name : names)
            if (name.find(':') != std::string::npos)
                missing += " [have " + name + "]";
        return missing;
    }

    QString FileOf(const char* name) const { return Folder() + QLatin1Char('/') + QLatin1String(name); }

    /// Kills the first run once `ready` holds, lets `damage` change the files it left, then
    /// starts a second one, waits until every event that the first had saved has arrived and
    /// runs `afterwards` while the second still runs.
    template <typename Ready, typename Damage = void (*)(), typename Afterwards = void (*)()>
    void KillThenDeliver(Ready ready, Damage damage = [] {}, Afterwards afterwards = [] {})
    {
        ASSERT_TRUE(QDir().mkpath(Folder()));
        int saved = 0;
        {
            Reporter first(Folder(), server.Address(), Progress(), "report");
            ASSERT_TRUE(first.Spawned());
            ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return ready() || !first.Running(); },
                                                   std::chrono::seconds(60)));
            ASSERT_TRUE(first.Kill()) << "the reporting process ended before it was killed";
            saved = ReadProgress(Progress());
        }
        ASSERT_GT(saved, 0);
        damage();

        Reporter second(Folder(), server.Address(), Progress(), "deliver");
        ASSERT_TRUE(second.Spawned());
        EXPECT_TRUE(Tovrin::Testing::WaitUntil([&] { return AllDelivered(saved) || !second.Running(); },
                                               std::chrono::seconds(60)));
        EXPECT_TRUE(AllDelivered(saved)) << "missing after " << saved << " saved:" << Missing(saved);
        EXPECT_TRUE(second.Running()) << "the second run keeps going";
        afterwards();
    }

    QTemporaryDir work;
    Standin::Server server;
    std::shared_ptr<Standin::Analytics::ReportEndpoint> reports;
};

TEST_F(ReportingProcessTest, KilledWhileSavingEverySavedEventArrivesLater)
{
    // Each round is killed at a different point of its constant saving.
    for (const int kills : {3, 40, 200}) {
        SCOPED_TRACE(kills);
        QFile::remove(Progress());
        QDir(Folder()).removeRecursively();
        KillThenDeliver([&] { return ReadProgress(Progress()) >= kills; });
    }
}

TEST_F(ReportingProcessTest, KilledWhilePostingEverySavedEventArrivesLater)
{
    // The first post is held open by the server, so the kill lands while it is under way.
    Standin::Answer held = Standin::Answer::Text(200, "");
    held.delay = std::chrono::minutes(5);
    server.ScriptOnce("POST", "/report", held);
    KillThenDeliver([&] {
        return ReadProgress(Progress()) >= 10 &&
               server.WaitForRequests("POST", "/report", 1, std::chrono::milliseconds(0)).size() >= 1;
    });
    EXPECT_GE(server.WaitForRequests("POST", "/report", 2, {}).size(), 2U) << "the held post and a later one";
}

TEST_F(ReportingProcessTest, DamagedFilesThatStillDecodeLoseOnlyTheDamagedValues)
{
    // A garbled file may still decode: here the sessions file gains a session without its
    // description, and the state file a report address and a version that cannot be parsed.
    // The next run must drop only those, deliver the rest and write its files again.
    QByteArray damagedSessions;
    // The start-up exchange runs beside the recording, so the report address may be stored after
    // the tenth event: the damage needs it in the file.
    const auto storesTheReportAddress = [&] {
        QFile state(FileOf("Tovrin.Tessavo.Config"));
        if (!state.open(QIODevice::ReadOnly))
            return false;
        Protobuf::InputStream in(state.readAll());
        return DL::ConfigProtoSerializer().Deserialize(in).ReportUrl.has_value();
    };
    KillThenDeliver(
        [&] { return ReadProgress(Progress()) >= 10 && storesTheReportAddress(); },
        [&] {
            QFile sessions(FileOf("Tovrin.Tessavo.Sessions"));
            ASSERT_TRUE(sessions.open(QIODevice::ReadWrite));
            const QByteArray whole = sessions.readAll();
            const QByteArray header = QByteArray::fromHex("0a06080010001800"); // the zero send time
            ASSERT_TRUE(whole.startsWith(header));
            damagedSessions = header + QByteArray::fromHex("1a020802") + whole.mid(header.size());
            sessions.seek(0);
            sessions.write(damagedSessions);
            sessions.close();

            QFile state(FileOf("Tovrin.Tessavo.Config"));
            ASSERT_TRUE(state.open(QIODevice::ReadWrite));
            Protobuf::InputStream in(state.readAll());
            DL::Config config = DL::ConfigProtoSerializer().Deserialize(in);
            ASSERT_TRUE(config.ReportUrl.has_value());
            config.ReportUrl = QStringLiteral("report here");
            config.CustomStartupUrl = QStringLiteral("ftp://startup.example");
            config.CustomAppVersion = QStringLiteral("a.b");
            state.resize(0);
            state.write(Protobuf::SerializeToBytes(config));
        },
        [&] {
            // What was delivered is removed and saved at once, without the bad session.
            ASSERT_FALSE(damagedSessions.isEmpty());
            EXPECT_TRUE(Tovrin::Testing::WaitUntil(
                [&] {
                    QFile sessions(FileOf("Tovrin.Tessavo.Sessions"));
                    return sessions.open(QIODevice::ReadOnly) && sessions.readAll() != damagedSessions;
                },
                std::chrono::seconds(30)));
            QFile state(FileOf("Tovrin.Tessavo.Config"));
            ASSERT_TRUE(state.open(QIODevice::ReadOnly));
            Protobuf::InputStream in(state.readAll());
            const DL::Config config = DL::ConfigProtoSerializer().Deserialize(in);
            EXPECT_EQ(config.ReportUrl, std::optional(QString::fromStdString(server.Address())))
                << "asked for again at start-up";
            EXPECT_FALSE(config.CustomStartupUrl.has_value());
            EXPECT_FALSE(config.CustomAppVersion.has_value());
        });
}

} // namespace
} // namespace Tovrin::Tessavo
