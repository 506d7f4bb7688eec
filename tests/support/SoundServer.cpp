/*
 * Runs a private pulseaudio and plays synthesized speech into it. The constructor writes the
 * configuration, points the process's environment at the new socket, starts the server and waits
 * until it answers. The command-line clients started later inherit that environment and so reach
 * this server.
 */
#include "support/SoundServer.h"

#include <QFile>

#include "support/Await.h"

namespace Tovrin::Testing {

SoundServer::SoundServer()
{
    const QString socket = _folder.filePath(QStringLiteral("native"));
    QFile config(_folder.filePath(QStringLiteral("server.pa")));
    // Leaves `_up` false and the environment untouched.
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write("load-module module-native-protocol-unix auth-anonymous=1 socket=" + socket.toUtf8() +
                 "\nload-module module-null-sink sink_name=feed rate=48000 channels=1\n"
                 "load-module module-remap-source source_name=microphone master=feed.monitor channels=1\n"
                 "set-default-source microphone\nset-default-sink feed\n");
    // Flushes the script to disk before the server reads it.
    config.close();
    qputenv("HOME", _folder.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", _folder.path().toUtf8());
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
    // Staying in the foreground keeps the server a direct child, so `state()` and `terminate()`
    // act on it.
    _server.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("-F"), config.fileName(),
                   QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                   QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes")});
    // A started process may not accept clients yet, hence the probing with pactl. The condition
    // also turns true when the server has exited, to end the wait early, so the state is checked
    // once more afterwards.
    _up = _server.waitForStarted() && WaitUntil([this] {
              if (_server.state() != QProcess::Running)
                  return true;
              QProcess probe;
              probe.start(QStringLiteral("pactl"), {QStringLiteral("info")});
              return probe.waitForFinished() && probe.exitCode() == 0;
          }) &&
          _server.state() == QProcess::Running;
}

SoundServer::~SoundServer()
{
    // Lets running speech finish before its server goes away.
    AwaitSaid();
    if (_server.state() != QProcess::NotRunning) {
        _server.terminate();
        _server.waitForFinished();
    }
}

QProcess& SoundServer::Say(const QString& text, const QString& voice)
{
    // The player and speech.wav are shared by all calls, so the previous speech must end before
    // either is reused.
    AwaitSaid();
    const QString wave = _folder.filePath(QStringLiteral("speech.wav"));
    // Blocks until the wave is written; only the playback runs on after the return.
    QProcess::execute(QStringLiteral("espeak-ng"),
                      {QStringLiteral("-v"), voice, QStringLiteral("-w"), wave, text});
    _player.start(QStringLiteral("paplay"), {QStringLiteral("--device=feed"), wave});
    return _player;
}

int SoundServer::RecordingStreams() const
{
    QProcess list;
    list.start(QStringLiteral("pactl"),
               {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
    list.waitForFinished();
    // The short listing prints one line per stream, so newlines are counted.
    return static_cast<int>(list.readAllStandardOutput().count('\n'));
}

} // namespace Tovrin::Testing
