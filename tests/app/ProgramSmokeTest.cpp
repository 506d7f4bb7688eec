#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "AnalyticsEndpoints.h"
#include "app/ProgramTesting.h"
#include "platform/ApplicationLifecycle.h"
#include "standin/Server.h"
#include "support/LegacyFileWriter.h"

// The real program, started as a process against the stand-in in a display of its own.
namespace Tovrin::Search::Program {
namespace {

using Testing::Child;
using Testing::ProgramRun;
using Testing::StartStandin;
using Testing::WaitUntil;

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
