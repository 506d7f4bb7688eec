"""A microphone without hardware: a sound server of the test's own (`pulseaudio -n`) whose
default source is a null sink's monitor, remapped. What is played into the sink "feed" is what the
program's microphone hears; espeak-ng says the words."""

import os
import subprocess
import tempfile

from outside.tree import wait_until


class SoundServer:
    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="tovrin-sound-")
        socket = os.path.join(self.folder.name, "native")
        config = os.path.join(self.folder.name, "server.pa")
        with open(config, "w", encoding="utf-8") as file:
            file.write(f"load-module module-native-protocol-unix auth-anonymous=1 socket={socket}\n"
                       "load-module module-null-sink sink_name=feed rate=48000 channels=1\n"
                       "load-module module-remap-source source_name=microphone master=feed.monitor"
                       " channels=1\nset-default-source microphone\nset-default-sink feed\n")
        # What the program and the sound tools need to reach this server and no other.
        self.environment = {"PULSE_SERVER": f"unix:{socket}", "PULSE_RUNTIME_PATH": self.folder.name}
        self._env = {**os.environ, **self.environment, "HOME": self.folder.name,
                     "XDG_RUNTIME_DIR": self.folder.name}
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "-F", config, "--daemonize=no", "--exit-idle-time=-1",
             "--use-pid-file=no", "--disable-shm=yes"],
            env=self._env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        wait_until(lambda: self._answers(), "the sound server to answer", timeout=20)
        self._player = None

    def _answers(self):
        if self.process.poll() is not None:
            raise AssertionError(f"pulseaudio ended with {self.process.returncode}")
        return subprocess.run(["pactl", "info"], env=self._env, capture_output=True).returncode == 0

    def say(self, text, voice="ru"):
        """Says the text into the microphone and returns at once."""
        self.await_said()
        wave = os.path.join(self.folder.name, "speech.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-w", wave, text], check=True, capture_output=True)
        self._player = subprocess.Popen(["paplay", "--device=feed", wave], env=self._env)

    def await_said(self):
        if self._player is not None:
            self._player.wait(60)
            self._player = None

    def recording_streams(self):
        """The recording streams open on the server; the microphone's own link to the monitor is
        one."""
        listed = subprocess.run(["pactl", "list", "short", "source-outputs"], env=self._env,
                                capture_output=True, text=True)
        return len([line for line in listed.stdout.splitlines() if line.strip()])

    def stop(self):
        self.await_said()
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(20)
        self.folder.cleanup()
