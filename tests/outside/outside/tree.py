"""The accessibility tree as the bus reports it: controls found by role and name, their states,
boxes and actions, and waits on conditions."""

import contextlib
import re
import sys
import time

from gi.repository import GLib

DEFAULT_TIMEOUT = 20.0
_POLL = 0.05

# The press-like actions, in the order they are tried.
PRESS_ACTIONS = ("press", "click", "activate", "toggle", "jump")

# The roles of what a user operates: each has a name, and its press action if it has one.
OPERATED_ROLES = ("push button", "list item", "check box", "combo box", "page tab", "link", "text")


class NotFound(AssertionError):
    """A control the test looked for is not there; the message says what was seen instead."""


def wait_until(condition, what, timeout=DEFAULT_TIMEOUT):
    """Polls `condition` until it gives a true value, and returns that value. `what` names what is
    awaited, or is a function that does, called on a time-out (to tell what was seen)."""
    deadline = time.monotonic() + timeout
    while True:
        started = sys.modules["outside.desktop"].running()
        if started is not None:
            started.turn()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            described = what() if callable(what) else f"waited {timeout:g} s for {what}"
            raise NotFound(described)
        time.sleep(_POLL)


def inside(outer, inner):
    """Whether the box `inner` lies wholly within `outer` (boxes as `Control.extents` gives them)."""
    x, y, width, height = outer
    return (inner[0] >= x and inner[1] >= y and inner[0] + inner[2] <= x + width
            and inner[1] + inner[3] <= y + height)


def _matches(expected, actual):
    if expected is None:
        return True
    if isinstance(expected, re.Pattern):
        return expected.fullmatch(actual) is not None
    return expected == actual


def _describe(expected, what="name"):
    if expected is None:
        return f"(any {what})"
    if isinstance(expected, re.Pattern):
        return f"/{expected.pattern}/"
    return repr(expected) if what == "name" else expected


class Control:
    """One accessible object of the program, as a screen reader meets it."""

    def __init__(self, accessible, program):
        self.accessible = accessible
        self.program = program
        # What it was last seen as, to name it once it has left the tree.
        self._known = "a control"

    def __repr__(self):
        try:
            self._known = f"{self.role} {self.name!r}"
        except GLib.Error:
            return f"{self._known} (gone from the tree)"
        return self._known

    @contextlib.contextmanager
    def _on_the_bus(self, doing):
        """Turns the bus's error for an object that has left the tree into a failure naming it."""
        try:
            yield
        except GLib.Error as error:
            raise self._gone(doing, error.message) from None

    def _gone(self, doing, why="the bus calls it defunct"):
        return NotFound(f"{self._known} of {self.program} is gone from the tree: could not {doing} ({why})")

    def _atspi(self):
        return self.program.desktop.pyatspi.Atspi

    # What it is.
    @property
    def name(self):
        return self.accessible.get_name() or ""

    @property
    def role(self):
        return self.accessible.get_role_name()

    @property
    def description(self):
        return self.accessible.get_description() or ""

    @property
    def states(self):
        """The names of its states: 'showing', 'visible', 'enabled', 'focused', 'checked',
        'editable', 'read-only' and the others of the bus."""
        return {state.value_nick for state in self.accessible.get_state_set().get_states()}

    def has(self, state):
        return state in self.states

    showing = property(lambda self: self.has("showing"))
    visible = property(lambda self: self.has("visible"))
    enabled = property(lambda self: self.has("enabled"))
    focused = property(lambda self: self.has("focused"))
    checked = property(lambda self: self.has("checked"))
    editable = property(lambda self: self.has("editable"))
    read_only = property(lambda self: self.has("read-only"))

    @property
    def extents(self):
        """Its box on the screen: (x, y, width, height)."""
        box = self.accessible.get_extents(self._atspi().CoordType.SCREEN)
        return box.x, box.y, box.width, box.height

    @property
    def text(self):
        """Its text, where it has the text interface; else its name."""
        text = self.accessible.get_text_iface()
        if text is None:
            return self.name
        return text.get_text(0, text.get_character_count())

    @property
    def actions(self):
        action = self.accessible.get_action_iface()
        if action is None:
            return []
        return [action.get_action_name(i) for i in range(action.get_n_actions())]

    # Its place in the tree.
    def children(self):
        count = self.accessible.get_child_count()
        found = (self.accessible.get_child_at_index(i) for i in range(count))
        return [Control(child, self.program) for child in found if child is not None]

    def descendants(self, showing=True):
        """Every control below it, depth first; below a control that is not showing only when
        `showing` is false. A control that leaves the tree while it is walked is passed over."""
        yield from self._below(self.children(), showing)

    def _below(self, children, showing):
        for child in children:
            try:
                if showing and not child.showing:
                    continue
                grandchildren = child.children()
            except Exception:  # noqa: BLE001 (gone while walking)
                continue
            yield child
            yield from self._below(grandchildren, showing)

    def find_all(self, role=None, name=None, showing=True):
        """The controls below it with that role and name now (no wait)."""
        found = []
        with self._on_the_bus("look below it"):
            below = list(self.descendants(showing))
        for control in below:
            try:
                role_now, name_now = control.role, control.name
            except Exception:  # noqa: BLE001 (gone while walking)
                continue
            if _matches(role, role_now) and _matches(name, name_now):
                control._known = f"{role_now} {name_now!r}"
                found.append(control)
        return found

    def seen(self, limit=60):
        """What a listener hears below it: the roles and names of its showing, named controls."""
        lines = []
        for control in self.descendants():
            try:
                if control.name:
                    lines.append(repr(control))
            except Exception:  # noqa: BLE001
                continue
            if len(lines) >= limit:
                lines.append("...")
                break
        return ", ".join(lines) or "nothing named"

    def unsound(self):
        """What of the showing tree below it breaks what a screen reader relies on, one line each:
        a control that is operated but has no name, an action offered twice, a box that is empty
        or lies wholly outside the window, an unnamed picture (a decorative one belongs out of the tree),
        and a control reported showing but not visible. Empty when all is sound."""
        self.program.clear_cache()
        window = self.program.window().extents
        faults = []
        for control in self.descendants():
            try:
                role, name, states, actions = control.role, control.name, control.states, control.actions
                x, y, width, height = control.extents
            except Exception:  # noqa: BLE001 (gone while walking)
                continue
            if role in OPERATED_ROLES and not name:
                faults.append(f"{role} without a name at {control.extents}")
            if len(actions) != len(set(actions)):
                faults.append(f"{control!r} offers an action twice: {actions}")
            if role == "image" and not name:
                faults.append(f"an unnamed picture at {control.extents}")
            if "visible" not in states:
                faults.append(f"{control!r} showing but not visible")
            if role in OPERATED_ROLES:
                overlaps = (x < window[0] + window[2] and y < window[1] + window[3]
                            and x + width > window[0] and y + height > window[1])
                if width <= 0 or height <= 0 or not overlaps:
                    faults.append(f"{control!r} showing with the box {control.extents} "
                                  f"(the window's is {window})")
        return faults

    def find(self, role, name=None, showing=True, timeout=DEFAULT_TIMEOUT):
        """Waits for the one control with that role and name (a string or a compiled pattern) below
        it; fails naming the control and listing what is there."""
        def look():
            self.program.clear_cache()
            found = self.find_all(role, name, showing)
            if not found and self.has("defunct"):
                raise self._gone(f"find {_describe(role, 'role')} named {_describe(name)} below it")
            return found[0] if found else None

        def missing():
            shown = " showing" if showing else ""
            return (f"no {_describe(role, 'role')} named {_describe(name)}{shown} in {self!r} of {self.program} within "
                    f"{timeout:g} s; there: {self.seen()}")

        return wait_until(look, missing, timeout)

    def find_each(self, expected, showing=True, timeout=DEFAULT_TIMEOUT):
        """Waits until every (role, name) of `expected` is below it, each read in one walk of the
        tree (a long list of what a card shows is checked at the cost of one find); fails naming
        those missing."""
        def missing():
            self.program.clear_cache()
            there = []
            for control in self.descendants(showing):
                try:
                    there.append((control.role, control.name))
                except Exception:  # noqa: BLE001 (gone while walking)
                    continue
            return [(role, name) for role, name in expected
                    if not any(_matches(role, r) and _matches(name, n) for r, n in there)]

        def described():
            shown = " showing" if showing else ""
            names = ", ".join(f"{_describe(role, 'role')} named {_describe(name)}" for role, name in missing())
            return (f"no {names}{shown} in {self!r} of {self.program} within {timeout:g} s; "
                    f"there: {self.seen()}")

        wait_until(lambda: not missing(), described, timeout)
        return self

    def find_several(self, role, name=None, at_least=1, showing=True, timeout=DEFAULT_TIMEOUT):
        """Waits until at least `at_least` controls with that role and name are below it, and
        returns all there are then: a list that fills row by row is counted only once it has."""
        def look():
            self.program.clear_cache()
            found = self.find_all(role, name, showing)
            return found if len(found) >= at_least else None

        def missing():
            return (f"fewer than {at_least} of {_describe(role, 'role')} named {_describe(name)} in {self!r} of "
                    f"{self.program} within {timeout:g} s: {len(self.find_all(role, name, showing))}; "
                    f"there: {self.seen()}")

        return wait_until(look, missing, timeout)

    def find_gone(self, role, name=None, timeout=DEFAULT_TIMEOUT):
        """Waits until no control with that role and name shows below it."""
        def gone():
            self.program.clear_cache()
            return not self.find_all(role, name)

        def still():
            return (f"{_describe(role, 'role')} named {_describe(name)} still showing in {self!r} of {self.program} after "
                    f"{timeout:g} s: {self.find_all(role, name)}")

        wait_until(gone, still, timeout)

    def wait_for(self, condition, what, timeout=DEFAULT_TIMEOUT):
        """Waits until `condition(control)` holds, reading it afresh each time."""
        def holds():
            self.program.clear_cache()
            with self._on_the_bus(f"wait until {what}"):
                if condition(self):
                    return True
                if self.has("defunct"):
                    raise self._gone(f"wait until {what}")
                return False

        wait_until(holds, lambda: f"{self!r} of {self.program}: {what} within {timeout:g} s "
                                  f"(states: {sorted(self.states)})", timeout)
        return self

    # What a user does to it.
    def press(self):
        """Does its press action, as a screen reader does on a double tap."""
        with self._on_the_bus("press it"):
            action = self.accessible.get_action_iface()
            names = [name.lower() for name in self.actions]
            for wanted in PRESS_ACTIONS:
                if wanted in names:
                    action.do_action(names.index(wanted))
                    return self
            if self.has("defunct"):
                raise self._gone("press it")
        raise AssertionError(f"{self!r} of {self.program} has no press action (it has {self.actions})")

    def grab_focus(self):
        """Moves the keyboard focus to it, as a screen reader moves to an object it reads (the
        bus's grabFocus); a list or page brings what has the focus into sight."""
        if not self.accessible.get_component_iface().grab_focus():
            raise AssertionError(f"{self!r} of {self.program} did not take the focus")
        return self

    def click(self):
        """A real click of the mouse at the middle of the box it reports."""
        with self._on_the_bus("read its box to click it"):
            x, y, width, height = self.extents
        if width <= 0 or height <= 0:
            raise AssertionError(f"{self!r} of {self.program} reports an empty box {self.extents}")
        target = (x + width // 2, y + height // 2)
        # The move's --sync waits until the pointer leaves where it is, which one already there
        # never does (xdotool gives up after seconds): a second click at one place moves no more.
        sync = ["--sync"] if self.program.desktop.pointer() != target else []
        self.program.desktop.xdotool("mousemove", *sync, str(target[0]), str(target[1]), "click", "1")
        return self
