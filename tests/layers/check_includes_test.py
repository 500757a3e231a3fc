#!/usr/bin/env python3
"""The include check on a small tree of its own: each case adds one file to a
tree that keeps to the layers and names whether the check must refuse it."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_includes.py")

# A tree that keeps to the layers.
CLEAN = {
    "platform/Cp850.h": "#include <string>\n",
    "platform/real/NcursesConsole.cpp": '#include <curses.h>\n#include "platform/Cp850.h"\n',
    "core/numbers/Numbers.h": "#include <cstdint>\n",
    "core/design/RodDesign.h": '#include "core/numbers/Numbers.h"\n#include "platform/Cp850.h"\n',
    "ui/Frame.cpp": '#include "core/design/RodDesign.h"\n#include <unistd.h>\n',
    "app/main.cpp": '#include "platform/real/NcursesConsole.h"\n',
    "report/GraphPng.cpp": '#include <png.h>\n#include "core/numbers/Numbers.h"\n',
    "tools/kalmor-calc/main.cpp": '#include "report/GraphPng.h"\n#include "platform/real/DirectoryFileSystem.h"\n',
    "tests/core/Anything.cpp": '#include "ui/Frame.h"\n#include <gtest/gtest.h>\n',
    "docs/kalmor.1.in": '#include "ui/Frame.h"\n',
}

# (file added, its text, a piece of the check's report or None when it must pass)
CASES = [
    ("core/numbers/Text.cpp", "#include <curses.h>\n", "ncursesw (<curses.h>)"),
    ("core/deflection/Solver.cpp", "#include <png.h>\n", "libpng (<png.h>)"),
    ("core/design/Clock.cpp", "#include <unistd.h>\n", "the system (<unistd.h>)"),
    ("core/design/Guides.cpp", "#include <string_view>\n#include <cmath>\n#include <immintrin.h>\n", None),
    ("core/numbers/Up.cpp", '#include "ui/Frame.h"\n', "may not include ui/Frame.h"),
    ("core/numbers/Design.cpp", '#include "core/design/RodDesign.h"\n',
     "may not include core/design/RodDesign.h"),
    ("core/graphs/Sheet.cpp", '#include "core/fileformats/DesignItems.h"\n',
     "may not include core/fileformats/DesignItems.h"),
    ("core/calc/Load.cpp", '#include "core/design/RodDesign.h"\n#include "core/deflection/Shape.h"\n', None),
    ("core/deflection/Shape.cpp", '#include "core/numbers/Numbers.h"\n',
     "may not include core/numbers/Numbers.h"),
    ("core/design/Console.cpp", '#include "platform/Console.h"\n', "may not include platform/Console.h"),
    ("platform/real/Pictures.cpp", "#include <sixel.h>\n", "libsixel (<sixel.h>)"),
    ("platform/real/sixel/Encoder.cpp", '#include <sixel.h>\n#include "platform/Cp850.h"\n', None),
    ("platform/real/sixel/Module.cpp", '#include "platform/real/NcursesConsole.h"\n',
     "may not include platform/real/NcursesConsole.h"),
    ("ui/Frame2.cpp", '#include "platform/real/NcursesConsole.h"\n', "may not include platform/real"),
    ("ui/Picture.cpp", "#include <cairo.h>\n", "cairo (<cairo.h>)"),
    ("rod/Form.cpp", '#include "taper/Profile.h"\n', "may not include taper/Profile.h"),
    ("app/Program.cpp", '#include "platform/real/NcursesConsole.h"\n', "may not include platform/real"),
    ("tools/kalmor-calc/Term.cpp", "#include <sixel.h>\n", "libsixel (<sixel.h>)"),
    ("tools/kalmor-calc/Screen.cpp", '#include "ui/Frame.h"\n', "may not include ui/Frame.h"),
    ("tools/kalmor-calc/Png.cpp", "#include <png.h>\n", "libpng (<png.h>)"),
    ("tools/kalmor-calc/Files.cpp", '#include "platform/real/StandardOutput.h"\n', None),
    ("bench/Files.cpp", '#include "platform/real/DirectoryFileSystem.h"\n',
     "may not include platform/real/DirectoryFileSystem.h"),
    ("bench/Stations.cpp", '#include "report/Page.h"\n', "may not include report/Page.h"),
    ("bench/match/Solve.cpp", '#include <Eigen/Dense>\n#include "core/design/RodDesign.h"\n', None),
    ("core/calc/Solve.cpp", "#include <Eigen/Dense>\n", "Eigen (<Eigen/Dense>)"),
    ("report/Page.cpp", '#include "bench/Stations.h"\n#include <pango/pangocairo.h>\n', None),
    ("output/Json.cpp", '#include "report/Page.h"\n', "may not include report/Page.h"),
    ("output/Rows.cpp", '#include "core/design/RodDesign.h"\n', "may not include core/design/RodDesign.h"),
    ("output/Csv.cpp", '#include "platform/Cp850.h"\n#include <nlohmann/json.hpp>\n', None),
    ("atelier/Server.cpp", '#include "output/Json.h"\n#include <httplib.h>\n', None),
    ("results/Stations.cpp", '#include "bench/Stations.h"\n#include "output/Table.h"\n', None),
    ("results/Page.cpp", '#include "report/Page.h"\n', "may not include report/Page.h"),
    ("results/Reply.cpp", "#include <nlohmann/json.hpp>\n", "nlohmann-json (<nlohmann/json.hpp>)"),
    ("results/Form.cpp", '#include "tools/kalmor-calc/Options.h"\n', "may not include tools/kalmor-calc/Options.h"),
    ("output/Taper.cpp", '#include "results/StationTable.h"\n', "may not include results/StationTable.h"),
    ("tools/kalmor-calc/Taper.cpp", '#include "results/StationTable.h"\n', None),
    ("newlayer/Thing.cpp", "#include <string>\n", "the folder newlayer is in no layer"),
    ("core/newsub/Thing.h", "#include <string>\n", "the folder core/newsub is in no layer"),
    ("platform/other/Thing.h", "#include <string>\n", "the folder platform/other is in no layer"),
    ("tools/other/main.cpp", "#include <string>\n", "the folder tools/other is in no layer"),
    ("Loose.cpp", "#include <string>\n", "the folder . is in no layer"),
    ("build-clang/core/Copy.cpp", "#include <curses.h>\n", None),
]


def run_check(files):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, check=False)
        return done.returncode, done.stdout


class CheckIncludesTest(unittest.TestCase):
    def test_a_tree_that_keeps_to_the_layers_passes(self):
        self.assertEqual(run_check(CLEAN), (0, ""))

    def test_each_case_is_refused_or_passed(self):
        for name, text, refusal in CASES:
            with self.subTest(file=name):
                status, report = run_check({**CLEAN, name: text})
                if refusal is None:
                    self.assertEqual((status, report), (0, ""))
                else:
                    self.assertEqual(status, 1, report)
                    self.assertEqual(len(report.splitlines()), 1, report)
                    self.assertIn(name, report)
                    self.assertIn(refusal, report)


if __name__ == "__main__":
    unittest.main()
