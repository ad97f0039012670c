#!/usr/bin/env python3
"""Runs scripts/check-layers on copies of the tree with a file or a line that breaks the table."""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
CHECK = ROOT / "scripts/check-layers"


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tree = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tree)
        shutil.copytree(ROOT / "src", self.tree / "src")
        shutil.copytree(ROOT / "localserver", self.tree / "localserver")

    def check(self):
        run = subprocess.run([sys.executable, CHECK, self.tree], capture_output=True, text=True)
        return run.returncode, run.stderr.strip()

    def write(self, name, text):
        (self.tree / name).write_text(text)

    def edit_table(self, old, new):
        table = self.tree / "src/CMakeLists.txt"
        text = table.read_text()
        self.assertIn(old, text)
        table.write_text(text.replace(old, new))

    def test_the_tree_passes(self):
        self.assertEqual(self.check(), (0, ""))

    def test_refuses_an_include_from_above(self):
        cases = [
            ("src/ui/toolkit/widgets/Probe.h", "shell/web/LoginHandlers.h"),
            ("src/ui/table/Probe.cpp", "ui/meta/hud/MainScreenStatusView.h"),
            ("src/engine/scene/Probe.h", "engine/ui/Text.h"),
            ("src/base/Probe.cpp", "engine/di/Container.h"),
            ("localserver/Probe.cpp", "engine/host/Console.h"),
        ]
        for name, header in cases:
            with self.subTest(name=name):
                self.setUp()
                self.write(name, f'#pragma once\n#include "{header}"\n')
                self.assertEqual(self.check(), (1, f"{name}: its layer may not include {header}"))

    def test_refuses_a_uses_that_nothing_needs(self):
        self.edit_table("FOLDERS ui/toolkit USES model)", "FOLDERS ui/toolkit USES shell)")
        code, errors = self.check()
        self.assertEqual(code, 1)
        self.assertIn("nothing in toolkit includes shell, which it USES", errors)

    def test_refuses_a_uses_that_another_brings(self):
        self.edit_table("FOLDERS ui/meta USES table ", "FOLDERS ui/meta USES table toolkit ")
        self.assertEqual(self.check(), (1, "src/CMakeLists.txt: meta USES toolkit through another layer already"))


if __name__ == "__main__":
    unittest.main()
