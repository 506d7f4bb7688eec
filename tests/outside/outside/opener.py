"""The desktop's opener of addresses, as the test's own: what the program hands to the desktop (a
web page, a phone number to call, a place) is written down instead of opened."""

import os
import re
import tempfile

from outside.tree import DEFAULT_TIMEOUT, _matches, wait_until

# The desktop's opener, found on PATH, takes the address as its one argument.
_SCRIPT = """#!/bin/sh
printf '%s\\n' "$1" >> "{log}"
"""


class Opener:
    """An `xdg-open` of its own first on the PATH that `environment` gives the program: each
    address the program hands on is one line of `opened`."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="tovrin-opener-")
        self.log_path = os.path.join(self.folder.name, "opened.txt")
        script = os.path.join(self.folder.name, "xdg-open")
        with open(script, "w", encoding="utf-8") as file:
            file.write(_SCRIPT.format(log=self.log_path))
        os.chmod(script, 0o755)
        self.environment = {"PATH": f"{self.folder.name}:{os.environ.get('PATH', '/usr/bin:/bin')}"}

    @property
    def opened(self):
        """The addresses handed on so far, in order."""
        if not os.path.exists(self.log_path):
            return []
        with open(self.log_path, encoding="utf-8") as log:
            return log.read().splitlines()

    def wait_opened(self, address, after=0, timeout=DEFAULT_TIMEOUT):
        """Waits until an address that matches `address` (a string, or a compiled pattern matched
        whole) is handed on as the `after`-th or a later one, and returns it."""
        def came():
            return next((opened for opened in self.opened[after:] if _matches(address, opened)), None)

        shown = address.pattern if isinstance(address, re.Pattern) else repr(address)
        return wait_until(came, lambda: f"nothing like {shown} was handed to the desktop within "
                                        f"{timeout:g} s; handed on: {self.opened}", timeout)

    def stop(self):
        self.folder.cleanup()
