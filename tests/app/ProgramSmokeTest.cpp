#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/ApplicationLifecycle.h"
#include "support/Await.h"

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

TEST(ProgramSmokeTest, ItsWindowComesUpASecondStartActivatesItAndATerminationEndsTheRunCleanly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    Child standin;
    standin.process.start(QStringLiteral(TOVRIN_STANDIN_PROGRAM),
                          {u"--port"_qs, u"0"_qs, u"--data"_qs, QStringLiteral(TOVRIN_STANDIN_DATA)});
    const QString host = AwaitLine(standin.process, QRegularExpression(u"(http://127\\.0\\.0\\.1:\\d+)"_qs));
    ASSERT_FALSE(host.isEmpty()) << "the stand-in did not start";

    QJsonObject deployment;
    for (const char* key : {"startupHost", "defaultHost", "regionHost", "mapsHost", "weatherIconHost",
                            "speechStartupHost", "analyticsStartupHost"})
        deployment.insert(QLatin1String(key), host);
    QFile deploymentFile(folder.filePath(u"deployment.json"_qs));
    ASSERT_TRUE(deploymentFile.open(QIODevice::WriteOnly));
    deploymentFile.write(QJsonDocument(deployment).toJson());
    deploymentFile.close();

    Child display;
    display.process.start(u"Xvfb"_qs, {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"1024x768x24"_qs});
    const QString displayNumber = AwaitLine(display.process, QRegularExpression(u"^(\\d+)\\s"_qs));
    ASSERT_FALSE(displayNumber.isEmpty())
        << "Xvfb did not start: " << display.process.errorString().toStdString();
    const QString displayName = u":"_qs + displayNumber;

    Child app;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_qs, displayName);
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    environment.insert(u"LANGUAGE"_qs, u"en"_qs);
    app.process.setProcessEnvironment(environment);
    app.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString dataFolder = folder.filePath(u"app"_qs);
    app.process.start(QStringLiteral(TOVRIN_APP_PROGRAM),
                      {u"--deployment"_qs, deploymentFile.fileName(), u"--data-dir"_qs, dataFolder});

    // The window is mapped on the display under the app's name.
    QString tree;
    const bool windowShown = WaitUntil([&] {
        QProcess windows;
        windows.start(u"xwininfo"_qs, {u"-display"_qs, displayName, u"-root"_qs, u"-tree"_qs});
        windows.waitForFinished();
        tree = QString::fromUtf8(windows.readAllStandardOutput());
        return tree.contains(u"\"Tovrin\""_qs) || app.process.state() == QProcess::NotRunning;
    });
    ASSERT_TRUE(windowShown && app.process.state() == QProcess::Running) << tree.toStdString();

    // The web engine starts with the browser page, not with the main page.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(app.process.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("WebEngine")) << "no part of the web engine is loaded";

    // A second start on the same data folder hands over to the running app and ends.
    Child second;
    second.process.setProcessEnvironment(environment);
    second.process.start(QStringLiteral(TOVRIN_APP_PROGRAM),
                         {u"--deployment"_qs, deploymentFile.fileName(), u"--data-dir"_qs, dataFolder});
    ASSERT_TRUE(WaitUntil([&] { return second.process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_EQ(app.process.state(), QProcess::Running) << "the activated app goes on";

    app.process.terminate();
    ASSERT_TRUE(WaitUntil([&] { return app.process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(app.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.process.exitCode(), 0);

    // The next start learns that the run was terminated, not killed.
    Platform::ExecutionStateFile state(dataFolder + u"/execution-state"_qs);
    EXPECT_EQ(state.BeginRun(), Platform::PreviousExecutionState::Terminated);
}

} // namespace
} // namespace Tovrin::Search::Program
