#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "AnalyticsEndpoints.h"
#include "platform/ApplicationLifecycle.h"
#include "standin/Server.h"
#include "support/Await.h"
#include "support/LegacyFileWriter.h"

// The real program, started as a process against the stand-in in a display of its own.
namespace Tovrin::Search::Program {
namespace {

using Testing::WaitUntil;

/// A process that is killed if the test ends before it does.
struct Child
{
    QProcess process;
    ~Child()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
};

/// The first line that matches, as the process prints it.
QString AwaitLine(QProcess& process, const QRegularExpression& pattern)
{
    QString seen;
    QString found;
    WaitUntil([&] {
        seen += QString::fromUtf8(process.readAllStandardOutput());
        const auto match = pattern.match(seen);
        if (match.hasMatch())
            found = match.captured(1);
        return !found.isEmpty() || process.state() == QProcess::NotRunning;
    });
    return found;
}

/// A display of its own and a deployment whose hosts are all `host`, with `device` facts.
class ProgramRun
{
public:
    explicit ProgramRun(const QString& host, const QJsonObject& device = {})
    {
        QJsonObject deployment;
        if (!device.isEmpty())
            deployment.insert(u"device"_qs, device);
        for (const char* key : {"startupHost", "defaultHost", "regionHost", "mapsHost", "weatherIconHost",
                                "speechStartupHost", "analyticsStartupHost"})
            deployment.insert(QLatin1String(key), host);
        QFile deploymentFile(folder.filePath(u"deployment.json"_qs));
        if (deploymentFile.open(QIODevice::WriteOnly))
            deploymentFile.write(QJsonDocument(deployment).toJson());
        deploymentPath = deploymentFile.fileName();

        display.process.start(u"Xvfb"_qs,
                              {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"1024x768x24"_qs});
        const QString number = AwaitLine(display.process, QRegularExpression(u"^(\\d+)\\s"_qs));
        if (!number.isEmpty())
            displayName = u":"_qs + number;
        environment.insert(u"DISPLAY"_qs, displayName);
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        environment.insert(u"LANGUAGE"_qs, u"en"_qs);
    }

    /// Starts the program on the run's data folder, with further options of Qt's own.
    void Start(Child& app, const QStringList& qtOptions = {})
    {
        app.process.setProcessEnvironment(environment);
        app.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.process.start(QStringLiteral(TOVRIN_APP_PROGRAM),
                          QStringList{u"--deployment"_qs, deploymentPath, u"--data-dir"_qs, DataFolder()} +
                              qtOptions);
    }
    /// Reads the display's windows into `tree`.
    void ReadTree()
    {
        QProcess windows;
        windows.start(u"xwininfo"_qs, {u"-display"_qs, displayName, u"-root"_qs, u"-tree"_qs});
        windows.waitForFinished();
        tree = QString::fromUtf8(windows.readAllStandardOutput());
    }
    /// Whether the app's window is mapped on the display under its name.
    bool AwaitWindow(Child& app)
    {
        return WaitUntil([&] {
                   ReadTree();
                   return tree.contains(u"\"Tovrin\""_qs) || app.process.state() == QProcess::NotRunning;
               }) &&
               app.process.state() == QProcess::Running;
    }
    /// SIGTERM, as the session manager ends the app; whether it then ended cleanly.
    static bool Terminate(Child& app)
    {
        app.process.terminate();
        return WaitUntil([&] { return app.process.state() == QProcess::NotRunning; }) &&
               app.process.exitStatus() == QProcess::NormalExit && app.process.exitCode() == 0;
    }
    QString DataFolder() const { return folder.filePath(u"app"_qs); }

    QTemporaryDir folder;
    QString deploymentPath;
    Child display;
    QString displayName;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString tree; ///< the display's windows, as last looked at
};

/// The stand-in program on a free port; its address, or empty when it did not start.
QString StartStandin(Child& standin)
{
    standin.process.start(QStringLiteral(TOVRIN_STANDIN_PROGRAM),
                          {u"--port"_qs, u"0"_qs, u"--data"_qs, QStringLiteral(TOVRIN_STANDIN_DATA)});
    return AwaitLine(standin.process, QRegularExpression(u"(http://127\\.0\\.0\\.1:\\d+)"_qs));
}

TEST(ProgramSmokeTest, ItsWindowComesUpASecondStartActivatesItAndATerminationEndsTheRunCleanly)
{
    Child standin;
    const QString host = StartStandin(standin);
    ASSERT_FALSE(host.isEmpty()) << "the stand-in did not start";

    ProgramRun run(host);
    ASSERT_FALSE(run.displayName.isEmpty())
        << "Xvfb did not start: " << run.display.process.errorString().toStdString();
    // Qt's own options are left to Qt: here the window's first geometry.
    Child app;
    run.Start(app, {u"-qwindowgeometry"_qs, u"360x640+0+0"_qs});
    ASSERT_TRUE(run.AwaitWindow(app)) << run.tree.toStdString();
    EXPECT_TRUE(WaitUntil([&] {
        run.ReadTree();
        return run.tree.contains(QRegularExpression(u"\"Tovrin\".*\\b360x640\\+"_qs));
    })) << run.tree.toStdString();

    // The web engine starts with the browser page, not with the main page.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(app.process.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("WebEngine")) << "no part of the web engine is loaded";

    // A second start on the same data folder hands over to the running app and ends.
    Child second;
    run.Start(second);
    ASSERT_TRUE(WaitUntil([&] { return second.process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_EQ(app.process.state(), QProcess::Running) << "the activated app goes on";

    EXPECT_TRUE(ProgramRun::Terminate(app));

    // The next start learns that the run was terminated, not killed.
    Platform::ExecutionStateFile state(run.DataFolder() + u"/execution-state"_qs);
    EXPECT_EQ(state.BeginRun(), Platform::PreviousExecutionState::Terminated);
}

TEST(ProgramSmokeTest, TerminatedWhileTheAnalyticsStartupHangsItStillSavesAndTheNextRunDeliversIt)
{
    // The first run's analytics start-up request is held open, so that its worker is still
    // waiting for the network when the app is told to end.
    Standin::Server server;
    const auto reports = Standin::Analytics::AddAnalyticsEndpoints(server);
    Standin::Answer held = Standin::Answer::Text(200, "");
    held.delay = std::chrono::minutes(5);
    server.ScriptOnce("GET", "/analytics/startup", held);

    // No position is asked for, so that the worker's cycle goes straight to the start-up.
    ProgramRun run(QString::fromStdString(server.Address()), {{u"locationAccess"_qs, u"deny"_qs}});
    ASSERT_FALSE(run.displayName.isEmpty());
    {
        Child first;
        run.Start(first);
        ASSERT_TRUE(run.AwaitWindow(first)) << run.tree.toStdString();
        ASSERT_FALSE(
            server.WaitForRequests("GET", "/analytics/startup", 1, std::chrono::seconds(30)).empty());
        EXPECT_TRUE(ProgramRun::Terminate(first));
    }
    EXPECT_TRUE(reports->Reports().empty()) << "the first run could not report";

    // The second run finds the first one's events saved and delivers them: its first start, and
    // the alive event that the termination queued.
    Child second;
    run.Start(second);
    const auto delivered = [&](int type) {
        for (const auto& report : reports->Reports())
            for (const auto& session : report.sessions)
                for (const auto& event : session.events)
                    if (event.type == type)
                        return true;
        return false;
    };
    constexpr int First = 13;
    constexpr int Alive = 7;
    EXPECT_TRUE(WaitUntil([&] { return delivered(First) && delivered(Alive); }, std::chrono::seconds(60)))
        << reports->Reports().size() << " reports; requests:" << [&] {
               std::string seen;
               for (const auto& request : server.Requests())
                   seen += " " + std::string(request.Path());
               return seen;
           }();
    EXPECT_TRUE(ProgramRun::Terminate(second));
}

TEST(ProgramSmokeTest, ADamagedSettingsFileOfAnOldVersionStaysAndTheAppStartsWithItsVersionAndTile)
{
    Child standin;
    const QString host = StartStandin(standin);
    ASSERT_FALSE(host.isEmpty()) << "the stand-in did not start";
    ProgramRun run(host);
    ASSERT_FALSE(run.displayName.isEmpty());

    const QString localFolder = run.DataFolder() + u"/LocalState"_qs;
    ASSERT_TRUE(QDir().mkpath(localFolder));
    const QByteArray damaged = Testing::LegacyMainModelFile().Bytes().left(40);
    QFile legacy(localFolder + u"/MainModel"_qs);
    ASSERT_TRUE(legacy.open(QIODevice::WriteOnly));
    legacy.write(damaged);
    legacy.close();

    Child app;
    run.Start(app);
    ASSERT_TRUE(run.AwaitWindow(app)) << run.tree.toStdString();
    // The upgrade has run once the running version is stored; the app goes on.
    const bool upgraded = WaitUntil([&] {
        QFile settings(run.DataFolder() + u"/settings.json"_qs);
        return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("\"Version\"");
    });
    EXPECT_TRUE(upgraded);
    EXPECT_EQ(app.process.state(), QProcess::Running);
    // The tile follows the upgrade: the window's icon is the tile picture.
    QString icon;
    const bool tiled = WaitUntil([&] {
        QProcess properties;
        properties.start(u"xprop"_qs,
                         {u"-display"_qs, run.displayName, u"-name"_qs, u"Tovrin"_qs, u"_NET_WM_ICON"_qs});
        properties.waitForFinished();
        icon = QString::fromUtf8(properties.readAllStandardOutput());
        return icon.contains(u"Icon (150 x 150)"_qs);
    });
    EXPECT_TRUE(tiled) << icon.toStdString();
    EXPECT_TRUE(ProgramRun::Terminate(app));

    ASSERT_TRUE(legacy.open(QIODevice::ReadOnly));
    EXPECT_EQ(legacy.readAll(), damaged) << "the file is kept as it was";
}

} // namespace
} // namespace Tovrin::Search::Program
