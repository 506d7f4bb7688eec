"""The direction of includes and links between the folders of src/, over small trees of their own."""
import contextlib
import io
import pathlib
import tempfile
import unittest

import check_includes


class CheckIncludes(unittest.TestCase):
    def faults(self, files):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text, encoding="utf-8")
            previous, check_includes.SRC = check_includes.SRC, root
            try:
                printed = io.StringIO()
                with contextlib.redirect_stdout(printed):
                    failed = check_includes.main()
            finally:
                check_includes.SRC = previous
        lines = printed.getvalue().splitlines()
        self.assertEqual(failed, 1 if lines else 0)
        return lines

    def test_includes_that_point_up_fail_and_those_that_point_down_pass(self):
        cases = [
            ('#include "base/Http/Client.h"', "app", []),
            ("#include <backend/kavlo/Manager.h>", "app", []),
            ('#include "Views/MainView.h"', "app", ["app may not include Views/MainView.h"]),
            ("#include <app/Container.h>", "base", ["base may not include app/Container.h"]),
            ('#include "app/Program/App.h"', "app", ["app may not include app/Program/App.h"]),
            ('#include "Views/MainView.h"', "app/Program", []),
            ('#include "parlotune/api/Engine.h"', "speech-bridge", []),
            ('#include "parlotune/core/Engine.h"', "speech-bridge",
             ["speech-bridge may not include parlotune/core/Engine.h"]),
            ("#include <QString>", "platform", []),
        ]
        for line, folder, expected in cases:
            with self.subTest(line=line, folder=folder):
                found = self.faults({f"{folder}/A.cpp": line + "\n"})
                self.assertEqual([fault.split(": ", 1)[1] for fault in found], expected)

    def test_links_follow_the_same_direction_and_name_only_known_targets(self):
        cases = [
            ("tovrin-platform Qt6::Core", "base", []),
            ("tovrin-app tovrin-appplugin tovrin-controls", "Views/Kavlo", []),
            ("tovrin-controls tovrin-controlsplugin", "speech-bridge", []),
            ("tovrin-app", "base", ["base may not link tovrin-app"]),
            ("tovrin-viewsplugin", "app", ["app may not link tovrin-viewsplugin"]),
            ("tovrin-elsewhere", "app", ["tovrin-elsewhere is no folder's target"]),
        ]
        for libraries, folder, expected in cases:
            with self.subTest(libraries=libraries, folder=folder):
                found = self.faults(
                    {f"{folder}/CMakeLists.txt": f"target_link_libraries(tovrin-x\n    PUBLIC {libraries})\n"})
                self.assertEqual([fault.split(": ", 1)[1] for fault in found], expected)


if __name__ == "__main__":
    unittest.main()
