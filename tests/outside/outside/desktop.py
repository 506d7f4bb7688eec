"""A desktop of the test's own: an X server, a session bus and the accessibility bus on it."""

import atexit
import os
import select
import signal
import subprocess
import tempfile
import time

BUS_LAUNCHER_PLACES = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]


def _read_line(process, stream, what, timeout=20.0):
    """The first line a child writes to `stream`; fails with `what` if none comes in time."""
    deadline = time.monotonic() + timeout
    line = b""
    while not line.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or process.poll() is not None:
            raise RuntimeError(f"{what} did not start (exit code {process.poll()})")
        ready, _, _ = select.select([stream], [], [], left)
        if ready:
            chunk = os.read(stream.fileno(), 1)
            if not chunk:
                continue
            line += chunk
    return line.decode().strip()


def _stop(process):
    """Ends a child started in a session of its own, with whatever it started in its group."""
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


class Desktop:
    """Xvfb, a session bus and at-spi2-core's accessibility bus, with accessibility turned on as a
    screen reader turns it on (the bus's IsEnabled). The client library connects once per process,
    so a process has one desktop (`desktop()`); programs come and go on it."""

    def __init__(self, size="1024x768x24"):
        self.folder = tempfile.TemporaryDirectory(prefix="tovrin-outside-")
        self._children = []
        self._listeners = {}
        self.environment = {"XDG_RUNTIME_DIR": self.folder.name}
        os.chmod(self.folder.name, 0o700)

        xvfb = self._start(["Xvfb", "-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"],
                           stdout=subprocess.PIPE)
        self.display = ":" + _read_line(xvfb, xvfb.stdout, "Xvfb")
        self.environment["DISPLAY"] = self.display
        from outside.keyboard import ALPHABETS, Keyboard  # noqa: PLC0415

        self.keyboard = Keyboard(self.display)
        self.keyboard.bind(ALPHABETS + ALPHABETS.upper())

        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE)
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = _read_line(bus, bus.stdout, "The session bus")

        launcher = next((p for p in BUS_LAUNCHER_PLACES if os.path.exists(p)), None)
        if launcher is None:
            raise RuntimeError("at-spi-bus-launcher is not installed (package at-spi2-core)")
        self._start([launcher, "--launch-immediately", "--a11y=1", "--screen-reader=1"])

        # The client library reads the buses from the environment when it is first imported.
        os.environ.update(self.environment)
        import pyatspi  # noqa: PLC0415 (only once the buses exist)
        from gi.repository import GLib  # noqa: PLC0415

        self.pyatspi = pyatspi
        self._context = GLib.MainContext.default()
        from outside.tree import wait_until  # noqa: PLC0415

        wait_until(self._bus_enabled, "the accessibility bus to answer", timeout=20)

    def _start(self, command, **options):
        options.setdefault("stdout", subprocess.DEVNULL)
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   env={**os.environ, **self.environment}, start_new_session=True,
                                   **options)
        self._children.append(process)
        return process

    def _bus_enabled(self):
        try:
            return self.pyatspi.Registry.getDesktop(0) is not None
        except Exception:  # noqa: BLE001 (not up yet)
            return False

    def listen(self, kind, heard):
        """Calls `heard(event)` for every event of `kind` ("object:state-changed:selected",
        "object:state-changed:focused", "object:text-changed", ...), from any program."""
        if kind not in self._listeners:
            self._listeners[kind] = []
            self.pyatspi.Registry.registerEventListener(
                lambda event: [listener(event) for listener in self._listeners[kind]], kind)
        self._listeners[kind].append(heard)

    def turn(self):
        """Handles what the buses have delivered (events that keep the client's cache fresh)."""
        while self._context.pending():
            self._context.iteration(False)

    def applications(self):
        root = self.pyatspi.Registry.getDesktop(0)
        return [root.getChildAtIndex(i) for i in range(root.childCount)]

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True, env={**os.environ, **self.environment},
                       stdout=subprocess.DEVNULL, timeout=30)

    def pointer(self):
        """Where the mouse pointer is on the screen: (x, y)."""
        shown = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True, capture_output=True,
                               text=True, env={**os.environ, **self.environment}, timeout=30).stdout
        place = dict(line.split("=", 1) for line in shown.split())
        return int(place["X"]), int(place["Y"])

    def close(self):
        for process in reversed(self._children):
            _stop(process)
        self._children.clear()
        self.folder.cleanup()


_desktop = None


def running():
    """The process's desktop if it has been started, else None."""
    return _desktop


def desktop():
    """The process's one desktop, started on first use and stopped when the process ends."""
    global _desktop  # noqa: PLW0603
    if _desktop is None:
        _desktop = Desktop()
        atexit.register(_desktop.close)
    return _desktop
