"""The program's command line where there is no display at all: help, version and bad options."""

import os
import subprocess
import unittest


def run(*arguments):
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS")}
    return subprocess.run([os.environ["TOVRIN_APP_PROGRAM"], *arguments], capture_output=True,
                          text=True, env=environment, timeout=60, check=False)


class CommandLine(unittest.TestCase):
    def test_help_and_version_answer_without_a_display(self):
        for arguments in (["--help"], ["-h"], ["--deployment", "/nonexistent", "--help"]):
            with self.subTest(arguments=arguments):
                done = run(*arguments)
                self.assertEqual(0, done.returncode, done.stderr)
                self.assertRegex(done.stdout, r"^Usage: \S*Tovrin\.Search \[options\]\n")
                for option in ("--deployment <file>", "--data-dir <folder>", "-v, --version"):
                    self.assertIn(option, done.stdout)
                self.assertNotIn("-platform", done.stdout, "the GUI's own options stay out of the help")
        for arguments in (["--version"], ["-v"]):
            with self.subTest(arguments=arguments):
                done = run(*arguments)
                self.assertEqual(0, done.returncode, done.stderr)
                self.assertRegex(done.stdout, r"^Tovrin\.Search 5\.0\.\d+\.0\n$")

    def test_a_bad_option_or_deployment_ends_with_its_code_and_one_line(self):
        cases = [
            (["--no-such-option"], 1, "Unknown option 'no-such-option'."),
            (["--deployment"], 1, "Missing value after '--deployment'."),
            (["--deployment", "/nonexistent/deployment.json"], 2, "/nonexistent/deployment.json"),
        ]
        for arguments, code, message in cases:
            with self.subTest(arguments=arguments):
                done = run(*arguments)
                self.assertEqual(code, done.returncode, done.stderr)
                self.assertEqual(1, len(done.stderr.splitlines()), done.stderr)
                self.assertIn(message, done.stderr)
                self.assertEqual("", done.stdout)
