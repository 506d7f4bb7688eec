"""Drives the real program as assistive technology does: through the accessibility bus.

A test finds controls by role and accessible name alone, presses them through their action or
with a real click at the box they report, types with real key events, and checks the states and
boxes the bus reports. See tests/outside/README.md for the whole interface.
"""

from outside.desktop import Desktop, desktop
from outside.opener import Opener
from outside.program import Program, ProgramTestCase, Standin
from outside.tree import Control, NotFound, inside, wait_until

__all__ = ["Control", "Desktop", "NotFound", "Opener", "Program", "ProgramTestCase", "Standin",
           "desktop", "inside", "wait_until"]
