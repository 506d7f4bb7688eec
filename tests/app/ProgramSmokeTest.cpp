#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/ApplicationLifecycle.h"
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

/// The stand-in, a display of its own and the deployment file that points the program at them.
class ProgramSmokeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        standin.process.start(QStringLiteral(TOVRIN_STANDIN_PROGRAM),
                              {u"--port"_qs, u"0"_qs, u"--data"_qs, QStringLiteral(TOVRIN_STANDIN_DATA)});
        const QString host =
            AwaitLine(standin.process, QRegularExpression(u"(http://127\\.0\\.0\\.1:\\d+)"_qs));
        ASSERT_FALSE(host.isEmpty()) << "the stand-in did not start";

        QJsonObject deployment;
        for (const char* key : {"startupHost", "defaultHost", "regionHost", "mapsHost", "weatherIconHost",
                                "speechStartupHost", "analyticsStartupHost"})
            deployment.insert(QLatin1String(key), host);
        QFile deploymentFile(deploymentPath);
        ASSERT_TRUE(deploymentFile.open(QIODevice::WriteOnly));
        deploymentFile.write(QJsonDocument(deployment).toJson());
        deploymentFile.close();

        display.process.start(u"Xvfb"_qs,
                              {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"1024x768x24"_qs});
        const QString displayNumber = AwaitLine(display.process, QRegularExpression(u"^(\\d+)\\s"_qs));
        ASSERT_FALSE(displayNumber.isEmpty())
            << "Xvfb did not start: " << display.process.errorString().toStdString();
        displayName = u":"_qs + displayNumber;

        environment.insert(u"DISPLAY"_qs, displayName);
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        environment.insert(u"LANGUAGE"_qs, u"en"_qs);
    }

    /// Starts the program on the test's data folder.
    void Start(Child& program)
    {
        program.process.setProcessEnvironment(environment);
        program.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.process.start(QStringLiteral(TOVRIN_APP_PROGRAM),
                              {u"--deployment"_qs, deploymentPath, u"--data-dir"_qs, dataFolder});
    }

    /// Whether the window is mapped on the display under the app's name while the program runs.
    ::testing::AssertionResult WindowShown(Child& program)
    {
        QString tree;
        const bool shown = WaitUntil([&] {
            QProcess windows;
            windows.start(u"xwininfo"_qs, {u"-display"_qs, displayName, u"-root"_qs, u"-tree"_qs});
            windows.waitForFinished();
            tree = QString::fromUtf8(windows.readAllStandardOutput());
            return tree.contains(u"\"Tovrin\""_qs) || program.process.state() == QProcess::NotRunning;
        });
        if (shown && program.process.state() == QProcess::Running)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << tree.toStdString();
    }

    QTemporaryDir folder;
    const QString deploymentPath = folder.filePath(u"deployment.json"_qs);
    const QString dataFolder = folder.filePath(u"app"_qs);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString displayName;
    Child standin;
    Child display;
};

TEST_F(ProgramSmokeTest, ItsWindowComesUpASecondStartActivatesItAndATerminationEndsTheRunCleanly)
{
    Child app;
    Start(app);
    ASSERT_TRUE(WindowShown(app));

    // A second start on the same data folder hands over to the running app and ends.
    Child second;
    Start(second);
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

TEST_F(ProgramSmokeTest, ADamagedSettingsFileOfAnOldVersionStaysAndTheAppStartsWithItsVersionAndTile)
{
    const QString localFolder = dataFolder + u"/LocalState"_qs;
    ASSERT_TRUE(QDir().mkpath(localFolder));
    const QByteArray damaged = Testing::LegacyMainModelFile().Bytes().left(40);
    QFile legacy(localFolder + u"/MainModel"_qs);
    ASSERT_TRUE(legacy.open(QIODevice::WriteOnly));
    legacy.write(damaged);
    legacy.close();

    Child app;
    Start(app);
    ASSERT_TRUE(WindowShown(app));
    // The upgrade has run once the running version is stored; the app goes on.
    const bool upgraded = WaitUntil([&] {
        QFile settings(dataFolder + u"/settings.json"_qs);
        return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("\"Version\"");
    });
    EXPECT_TRUE(upgraded);
    EXPECT_EQ(app.process.state(), QProcess::Running);
    // The tile follows the upgrade: the window's icon is the tile picture.
    QString icon;
    const bool tiled = WaitUntil([&] {
        QProcess properties;
        properties.start(u"xprop"_qs,
                         {u"-display"_qs, displayName, u"-name"_qs, u"Tovrin"_qs, u"_NET_WM_ICON"_qs});
        properties.waitForFinished();
        icon = QString::fromUtf8(properties.readAllStandardOutput());
        return icon.contains(u"Icon (150 x 150)"_qs);
    });
    EXPECT_TRUE(tiled) << icon.toStdString();

    app.process.terminate();
    ASSERT_TRUE(WaitUntil([&] { return app.process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(app.process.exitCode(), 0);

    ASSERT_TRUE(legacy.open(QIODevice::ReadOnly));
    EXPECT_EQ(legacy.readAll(), damaged) << "the file is kept as it was";
}

} // namespace
} // namespace Tovrin::Search::Program
