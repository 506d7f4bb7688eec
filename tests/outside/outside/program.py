"""The real program and the stand-in backend as processes of the test, on its desktop."""

import json
import os
import re
import signal
import subprocess
import tempfile
import unittest

from outside.desktop import desktop as process_desktop
from outside.tree import DEFAULT_TIMEOUT, Control, wait_until

# What the way to the search page says in each language: the location question's No, the
# command bar and its Search button, and the search page's query box.
SEARCH_WAY = {
    "en": {"no": "No", "commands": "Commands", "search": "Search", "bar": "Search"},
    "ru": {"no": "Нет", "commands": "Команды", "search": "Поиск", "bar": "Поиск"},
}

# Every host the deployment names; a test may send some elsewhere.
HOST_KEYS = ("startupHost", "defaultHost", "regionHost", "mapsHost", "weatherIconHost",
             "speechStartupHost", "analyticsStartupHost")


def _required(variable):
    value = os.environ.get(variable)
    if not value:
        raise RuntimeError(f"{variable} is not set (ctest sets it; see tests/outside/CMakeLists.txt)")
    return value


class Standin:
    """The stand-in backend on a free port of 127.0.0.1; `arguments` are its own (--faults ...)."""

    def __init__(self, arguments=(), data=None):
        self.folder = tempfile.TemporaryDirectory(prefix="tovrin-standin-")
        self.log_path = os.path.join(self.folder.name, "standin.log")
        command = [_required("TOVRIN_STANDIN_PROGRAM"), "--port", "0", "--data",
                   data or _required("TOVRIN_STANDIN_DATA"), *arguments]
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                            stderr=subprocess.STDOUT)
        pattern = re.compile(r"serving sample data at (http://127\.0\.0\.1:\d+)")
        self.host = wait_until(lambda: self._served(pattern),
                               lambda: f"the stand-in did not start: {self.log}", timeout=20)

    def _served(self, pattern):
        match = pattern.search(self.log)
        if match:
            return match.group(1)
        if self.process.poll() is not None:
            raise AssertionError(f"the stand-in ended with {self.process.returncode}: {self.log}")
        return None

    @property
    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def stop(self):
        try:
            if self.process.poll() is None:
                self.process.send_signal(signal.SIGTERM)
                try:
                    self.process.wait(20)
                except subprocess.TimeoutExpired:
                    threads = _threads(self.process.pid)
                    self.process.kill()
                    self.process.wait()
                    raise AssertionError(f"the stand-in did not stop within 20 s of SIGTERM; its threads: "
                                         f"{threads}; its log: {self.log}") from None
        finally:
            self.folder.cleanup()


def _threads(pid):
    """What each thread of a process waits in, as the kernel tells it."""
    described = []
    for task in sorted(os.listdir(f"/proc/{pid}/task")):
        try:
            with open(f"/proc/{pid}/task/{task}/comm", encoding="utf-8") as comm, \
                    open(f"/proc/{pid}/task/{task}/wchan", encoding="utf-8") as wchan:
                described.append(f"{comm.read().strip()} in {wchan.read().strip() or 'running'}")
        except OSError:
            continue
    return ", ".join(described)


class Program:
    """`Tovrin.Search --deployment FILE --data-dir FOLDER` on the test's desktop.

    host: where every deployment host points; hosts: single keys of HOST_KEYS sent elsewhere.
    language: LANGUAGE of the program (en, ru, uk, tr). environment: further variables
    (PULSE_SERVER, ...). arguments: further command-line arguments. device: the deployment's
    `device` section. data_dir: a data folder to reuse (by default a new one).
    """

    def __init__(self, host, hosts=None, language="en", environment=None, arguments=(), device=None,
                 data_dir=None, desktop=None):
        self.desktop = desktop or process_desktop()
        self.language = language
        self.folder = tempfile.TemporaryDirectory(prefix="tovrin-program-")
        self.data_dir = data_dir or os.path.join(self.folder.name, "data")
        deployment = {key: host for key in HOST_KEYS}
        deployment.update(hosts or {})
        if device:
            deployment["device"] = device
        self.deployment_path = os.path.join(self.folder.name, "deployment.json")
        with open(self.deployment_path, "w", encoding="utf-8") as file:
            json.dump(deployment, file, indent=2)

        env = {**os.environ, **self.desktop.environment, "LANGUAGE": language, "LANG": "C.UTF-8"}
        env.pop("QT_QPA_PLATFORM", None)
        if os.geteuid() == 0:
            # As the scripts do: the web engine refuses its sandbox to root.
            env.setdefault("QTWEBENGINE_DISABLE_SANDBOX", "1")
        if "ASAN_OPTIONS" in env:
            # As in the smoke tests: the program itself is not leak-checked yet, and its stacks
            # are taken the fast way (whole stacks inside malloc deadlock with the GL driver).
            env["ASAN_OPTIONS"] = "detect_leaks=0"
        env.update(environment or {})
        self.stdout_path = os.path.join(self.folder.name, "stdout.txt")
        self.stderr_path = os.path.join(self.folder.name, "stderr.txt")
        self.command = [_required("TOVRIN_APP_PROGRAM"), "--deployment", self.deployment_path,
                        "--data-dir", self.data_dir, *arguments]
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.process = subprocess.Popen(self.command, stdin=subprocess.DEVNULL, stdout=out,
                                            stderr=err, env=env)
        self._root = None

    def __repr__(self):
        return f"Tovrin.Search (pid {self.process.pid})"

    # The process.
    @property
    def exit_code(self):
        """None while it runs."""
        return self.process.poll()

    @property
    def stderr(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as file:
            return file.read()

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        return self.process.wait(timeout)

    def terminate(self, timeout=DEFAULT_TIMEOUT):
        """SIGTERM, as a session manager ends it; its exit code."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise AssertionError(f"{self} did not end within {timeout:g} s of SIGTERM") from None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.folder.cleanup()

    # What the accessibility bus tells of it.
    def application(self, timeout=DEFAULT_TIMEOUT):
        """Its application object on the bus."""
        if self._root is None:
            def registered():
                if self.process.poll() is not None:
                    raise AssertionError(f"{self} ended with {self.process.returncode}: {self.stderr}")
                for app in self.desktop.applications():
                    try:
                        if app is not None and app.get_process_id() == self.process.pid:
                            return app
                    except Exception:  # noqa: BLE001 (an application going away)
                        continue
                return None

            self._root = Control(wait_until(registered, f"{self} on the accessibility bus", timeout), self)
        return self._root

    def clear_cache(self):
        """Drops what the client library cached of the tree, so that the next read asks the program."""
        if self._root is not None:
            self._root.accessible.clear_cache()

    def window(self, timeout=DEFAULT_TIMEOUT):
        """Its showing main window."""
        return self.application(timeout).find("frame", showing=True, timeout=timeout)

    def find(self, role, name=None, showing=True, timeout=DEFAULT_TIMEOUT):
        """A control of any of its windows (see Control.find)."""
        return self.application(timeout).find(role, name, showing, timeout)

    def find_all(self, role=None, name=None, showing=True):
        self.clear_cache()
        return self.application().find_all(role, name, showing)

    def find_several(self, role, name=None, at_least=1, showing=True, timeout=DEFAULT_TIMEOUT):
        """Control.find_several on the program's application."""
        return self.application(timeout).find_several(role, name, at_least, showing, timeout)

    def find_gone(self, role, name=None, timeout=DEFAULT_TIMEOUT):
        self.application(timeout).find_gone(role, name, timeout)

    def listen(self, kind):
        """Records the events of `kind` that the program sends from now on (see Heard)."""
        heard = Heard(self, kind)
        self.desktop.listen(kind, heard.add)
        return heard

    def answer_the_location_question(self, no="No"):
        """Declines the location question that a first start asks, as a user would, and waits for
        it to go (`no`: the button's name in the program's language)."""
        self.find("push button", no).press()
        self.find_gone("dialog")

    def open_search_page(self):
        """From a first start's home page: declines the location question and opens the search
        page by the command bar's Search button, as a user does (in English or Russian)."""
        say = SEARCH_WAY[self.language]
        self.answer_the_location_question(say["no"])
        self.find("tool bar", say["commands"]).find("push button", say["search"]).press()
        self.find("text", say["bar"]).wait_for(lambda c: c.focused, "focused")

    def search(self, query):
        """Searches `query` from the search page as a user does: a click in its query box, the
        text there replaced by typed keys, then Return (in English or Russian)."""
        bar = self.find("text", SEARCH_WAY[self.language]["bar"])
        bar.click()
        bar.wait_for(lambda c: c.focused, "focused")
        self.key("ctrl+a", "BackSpace")
        self.type(query)
        self.key("Return")

    # Keys, as real key events on its window.
    def focus(self):
        """Gives its window the keyboard focus, so that a key sent next goes to it."""
        self._focus_window()

    def _focus_window(self):
        try:
            window_id = subprocess.run(
                ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
                check=True, capture_output=True, text=True, timeout=30,
                env={**os.environ, **self.desktop.environment}).stdout.split()[0]
        except (subprocess.SubprocessError, IndexError):
            ended = "" if self.process.poll() is None else f", having ended with {self.process.returncode}"
            raise AssertionError(f"no window of {self} to give the keyboard{ended}: "
                                 f"{self.stderr[-2000:]}") from None
        self.desktop.xdotool("windowfocus", "--sync", window_id)

    def type(self, text):
        """Types `text` into whatever has the keyboard focus in its window."""
        self._focus_window()
        self.desktop.keyboard.type(text)

    def key(self, *keys):
        """Presses keys by their X names (Return, Down, Escape, ctrl+a, ...), one after another."""
        self._focus_window()
        self.desktop.xdotool("key", "--delay", "30", "--", *keys)


class Heard:
    """The events of one kind that a program sent, each as (type, role, name, detail1), read when
    it came."""

    def __init__(self, program, kind):
        self.program = program
        self.kind = kind
        self.events = []

    def add(self, event):
        try:
            if event.source.get_process_id() != self.program.process.pid:
                return
            self.events.append((event.type, event.source.get_role_name(), event.source.get_name() or "",
                                event.detail1))
        except Exception:  # noqa: BLE001 (a source already gone says nothing)
            return

    def wait_for(self, condition, what, timeout=DEFAULT_TIMEOUT, since=0):
        """Waits for an event for which `condition(type, role, name, detail1)` holds, among those
        from the `since`th on (`len(heard.events)` before a step: what that step made it send)."""
        def came():
            return next((event for event in self.events[since:] if condition(*event)), None)

        return wait_until(came, lambda: f"no {self.kind} event of {self.program} {what} within "
                                        f"{timeout:g} s; heard: {self.events[-20:]}", timeout)


class ProgramTestCase(unittest.TestCase):
    """A test class with the stand-in for its tests and the program started for each test.

    `language` is the program's; `standin_arguments` the stand-in's own, `standin_data` its data
    folder (the sample data by default). A test that wants the
    program otherwise sets `start_program = False` and calls `self.launch(...)` itself. At its end
    the program must still run and end cleanly on SIGTERM.
    """

    language = "en"
    standin_arguments = ()
    standin_data = None
    start_program = True

    @classmethod
    def setUpClass(cls):
        cls.desktop = process_desktop()
        cls.standin = Standin(cls.standin_arguments, cls.standin_data)
        cls.addClassCleanup(cls.standin.stop)

    def setUp(self):
        self.program = self.launch() if self.start_program else None

    def launch(self, host=None, check_exit=True, **options):
        """Starts the program (options as for Program; host defaults to the stand-in)."""
        options.setdefault("language", self.language)
        program = Program(host or self.standin.host, **options)
        self.addCleanup(program.close)
        if check_exit:
            self.addCleanup(self._ends_cleanly, program)
        return program

    def _ends_cleanly(self, program):
        code = program.exit_code
        if code is not None:
            self.fail(f"{program} ended during the test with {code}: {program.stderr[-4000:]}")
        code = program.terminate()
        self.assertEqual(0, code, f"{program} ended with {code} on SIGTERM: {program.stderr[-4000:]}")
