"""Prints the program's accessibility tree as a screen reader gets it: a tool for writing tests.

    TOVRIN_APP_PROGRAM=... TOVRIN_STANDIN_PROGRAM=... TOVRIN_STANDIN_DATA=... \
        python3 tests/outside/dump_tree.py [LANGUAGE] [QUERY]
"""

import sys

from outside import Program, Standin, desktop


def dump(control, depth=0):
    states = sorted(control.states & {"showing", "visible", "enabled", "focused", "checked",
                                      "editable", "read-only", "focusable", "selected"})
    print(f"{'  ' * depth}{control.role} {control.name!r} {states} {control.extents} {control.actions}")
    for child in control.children():
        dump(child, depth + 1)


def main():
    language = sys.argv[1] if len(sys.argv) > 1 else "en"
    standin = Standin()
    program = Program(standin.host, language=language)
    try:
        app = program.application()
        program.window()
        # The location question, answered No (its first button) in any language.
        program.find("dialog").find_several("push button")[0].press()
        program.find_gone("dialog")
        if len(sys.argv) > 2:
            # The command bar's first button opens the search page.
            program.find("tool bar").find_several("push button")[0].press()
            program.find("text").wait_for(lambda c: c.focused, "focused")
            program.type(sys.argv[2])
            program.key("Return")
            program.find("page tab list")
        dump(app)
    finally:
        program.close()
        standin.stop()
        desktop().close()


if __name__ == "__main__":
    main()
