#pragma once

#include <chrono>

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

/// An X server of a test's own. It is ended as a user ends it, so that it takes its lock and its
/// socket with it: one killed leaves them behind for the next server to find.
struct XServer
{
    QProcess process;
    ~XServer() { End(); }
    void End()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished()) {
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

        // A server that starts beside others may name a number that it does not keep (one that a
        // server ended before it had left locked): the display is used once it takes a client,
        // else another server is started.
        for (int attempt = 0; attempt < 5 && displayName.isEmpty(); ++attempt) {
            display.End();
            display.process.start(u"Xvfb"_qs,
                                  {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"1024x768x24"_qs});
            const QString number = AwaitLine(display.process, QRegularExpression(u"^(\\d+)\\s"_qs));
            if (!number.isEmpty() && Answers(u":"_qs + number))
                displayName = u":"_qs + number;
        }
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
    /// Whether the display takes a client, while this run's server still runs.
    bool Answers(const QString& name)
    {
        const auto answered = [&] {
            QProcess probe;
            probe.start(u"xdpyinfo"_qs, {u"-display"_qs, name});
            return probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit &&
                   probe.exitCode() == 0;
        };
        return WaitUntil([&] { return display.process.state() != QProcess::Running || answered(); }) &&
               display.process.state() == QProcess::Running;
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
    XServer display;
    QString displayName;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString tree; ///< the display's windows, as last looked at
};

/// One run of the program, its output kept for the failure messages.
/// Frames are told only when the run's environment asks Qt's render loop for them
/// (FrameLogging).
class AppRun
{
public:
    explicit AppRun(ProgramRun& run, const QStringList& qtOptions = {})
    {
        run.Start(_app, qtOptions, QProcess::MergedChannels);
        _app.process.waitForStarted();
    }

    bool Running() { return _app.process.state() == QProcess::Running; }
    qint64 ProcessId() const { return _app.process.processId(); }
    /// Whether the window's first frame was drawn, as Qt's render loop reports it. The render
    /// loop's lines stay out of the output kept.
    bool FirstFrame()
    {
        static const QRegularExpression frame(
            u"^qt\\.scenegraph\\.time\\.renderloop: .*[Ff]rame rendered"_qs);
        _pending += QString::fromUtf8(_app.process.readAll());
        const qsizetype end = _pending.lastIndexOf(u'\n') + 1;
        for (const QString& line :
             QStringView(_pending).left(end).toString().split(u'\n', Qt::SkipEmptyParts)) {
            if (frame.match(line).hasMatch()) {
                _framed = true;
                ++_frames;
            } else
                _output += line + u'\n';
        }
        _pending.remove(0, end);
        return _framed;
    }
    /// The frames drawn so far.
    int Frames()
    {
        FirstFrame();
        return _frames;
    }
    bool AwaitFirstFrame()
    {
        // Well within the limit even on a loaded machine; a lock left behind by a killed run would
        // hold the start back for longer.
        return WaitUntil([&] { return FirstFrame() || !Running(); }) && FirstFrame();
    }
    /// Runs until `moment`; false when the app ended by itself before it.
    bool RunUntil(std::chrono::steady_clock::time_point moment)
    {
        WaitUntil([&] { return std::chrono::steady_clock::now() >= moment || !Running(); },
                  std::chrono::minutes(1));
        FirstFrame();
        return Running();
    }
    void Terminate() { _app.process.terminate(); }
    void Kill()
    {
        _app.process.kill();
        _app.process.waitForFinished();
        FirstFrame();
    }
    bool EndsCleanly()
    {
        const bool ended = WaitUntil([&] { return !Running(); }, std::chrono::seconds(30));
        // What it wrote last, a sanitizer's report among it, is kept for Output.
        FirstFrame();
        return ended && _app.process.exitStatus() == QProcess::NormalExit && _app.process.exitCode() == 0;
    }
    std::string Output() const { return (_output + _pending).right(4000).toStdString(); }

private:
    Child _app;
    QString _pending; ///< the last line, not yet ended
    QString _output;
    bool _framed = false;
    int _frames = 0;
};

/// The logging rule under which the render loop tells each frame that it draws.
inline const QString FrameLogging = u"qt.scenegraph.time.renderloop.debug=true"_qs;

/// The stand-in program on a free port; its address, or empty when it did not start.
inline QString StartStandin(Child& standin)
{
    standin.process.start(QStringLiteral(TOVRIN_STANDIN_PROGRAM),
                          {u"--port"_qs, u"0"_qs, u"--data"_qs, QStringLiteral(TOVRIN_STANDIN_DATA)});
    return AwaitLine(standin.process, QRegularExpression(u"(http://127\\.0\\.0\\.1:\\d+)"_qs));
}

} // namespace Tovrin::Testing
