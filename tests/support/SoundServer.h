#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace Tovrin::Testing {

/// A sound server of the test's own (`pulseaudio -n` with a runtime folder of its own): what is
/// played into its null sink "feed" is what the default microphone, a remapped source over the
/// sink's monitor, hears. Made once per test program, before anything opens the sound system,
/// since the server's address goes into the process's environment.
class SoundServer
{
public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    /// Whether the server runs; false where pulseaudio cannot be started.
    bool IsUp() const { return _up; }
    /// Says the text (espeak-ng, in the voice given) into the microphone, as a person would, and
    /// returns at once; the player ends when the speech has been played.
    QProcess& Say(const QString& text, const QString& voice = QStringLiteral("ru"));
    /// Waits until what was said has been played.
    void AwaitSaid() { _player.waitForFinished(); }
    /// The recording streams open on the server; the microphone's own link to the monitor is one.
    int RecordingStreams() const;

private:
    QTemporaryDir _folder;
    QProcess _server;
    QProcess _player;
    bool _up = false;
};

} // namespace Tovrin::Testing
