#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/Await.h"

// The real program started as a process: the test's children, a display for it and its own
// data folder and deployment.
namespace Tovrin::Testing {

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
inline QString AwaitLine(QProcess& process, const QRegularExpression& pattern)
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

/// A deployment whose hosts are all `host`, with `device` facts, and a display: an X server of
/// its own, or Qt's offscreen platform, which draws the window without showing it anywhere.
class ProgramRun
{
public:
    enum class Display
    {
        X11,
        Offscreen,
    };

    explicit ProgramRun(const QString& host, const QJsonObject& device = {}, Display kind = Display::X11)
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
        environment.insert(u"LANGUAGE"_qs, u"en"_qs);
        // Under the sanitizers the program itself is not leak-checked: at its end it still
        // leaves the coroutines of work that waits behind. Its stacks are taken the fast way,
        // since whole stacks taken inside malloc deadlock with the GL driver's threads.
        if (environment.contains(u"ASAN_OPTIONS"_qs))
            environment.insert(u"ASAN_OPTIONS"_qs, u"detect_leaks=0"_qs);
        if (kind == Display::Offscreen) {
            environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
            return;
        }

        display.process.start(u"Xvfb"_qs,
                              {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"1024x768x24"_qs});
        const QString number = AwaitLine(display.process, QRegularExpression(u"^(\\d+)\\s"_qs));
        if (!number.isEmpty())
            displayName = u":"_qs + number;
        environment.insert(u"DISPLAY"_qs, displayName);
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    }

    /// Starts the program on the run's data folder, with further options of Qt's own.
    void Start(Child& app, const QStringList& qtOptions = {},
               QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        app.process.setProcessEnvironment(environment);
        app.process.setProcessChannelMode(channels);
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
inline QString StartStandin(Child& standin)
{
    standin.process.start(QStringLiteral(TOVRIN_STANDIN_PROGRAM),
                          {u"--port"_qs, u"0"_qs, u"--data"_qs, QStringLiteral(TOVRIN_STANDIN_DATA)});
    return AwaitLine(standin.process, QRegularExpression(u"(http://127\\.0\\.0\\.1:\\d+)"_qs));
}

} // namespace Tovrin::Testing
