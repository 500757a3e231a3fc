#!/usr/bin/env python3
"""The Debian package made by cpack from a build directory, read back with dpkg-deb.

  package_test.py CPACK BUILD_DIR VERSION
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
if len(sys.argv) < 4:
    sys.exit(__doc__)
CPACK, BUILD, VERSION = sys.argv[1:4]
PROGRAMS = ("./usr/bin/kalmor", "./usr/bin/kalmor-calc", "./usr/bin/kalmor-atelier")
# loaded by kalmor at its first sixel picture, by kalmor-calc at its first picture
MODULES = ("./usr/lib/kalmor/kalmor-sixel.so", "./usr/lib/kalmor/kalmor-calc-pictures.so")
MANUALS = ("./usr/share/man/man1/kalmor.1", "./usr/share/man/man1/kalmor-calc.1",
           "./usr/share/man/man1/kalmor-atelier.1")
DEPENDENCIES = ("libc6", "libncursesw6", "libsixel1", "libpng16-16", "libcairo2", "libpango-1.0-0", "libstdc++6",
                "fonts-dejavu-core")  # the libraries and the report's font


def run(*args, **options):
    return subprocess.run(list(args), capture_output=True, timeout=240, **options)


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="kalmor-package-")
        made = run(CPACK, "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", cls.work)
        if made.returncode != 0:
            shutil.rmtree(cls.work)
            raise AssertionError("cpack failed:\n" + made.stdout.decode() + made.stderr.decode())
        architecture = run("dpkg", "--print-architecture", check=True).stdout.decode().strip()
        cls.deb = os.path.join(cls.work, f"kalmor_{VERSION}_{architecture}.deb")
        cls.architecture = architecture

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def field(self, name):
        return run("dpkg-deb", "--field", self.deb, name, check=True).stdout.decode().strip()

    def test_the_package_is_named_after_the_version_and_architecture(self):
        debs = [name for name in os.listdir(self.work) if name.endswith(".deb")]
        self.assertEqual(debs, [os.path.basename(self.deb)])
        self.assertEqual(self.field("Package"), "kalmor")
        self.assertEqual(self.field("Version"), VERSION)
        self.assertEqual(self.field("Architecture"), self.architecture)
        self.assertTrue(self.field("Maintainer"))
        self.assertTrue(self.field("Description").startswith("tapers of split-cane fly rods"))

    def test_the_dependencies_are_declared(self):
        depends = [entry.split()[0] for entry in self.field("Depends").split(", ")]
        for dependency in DEPENDENCIES:
            self.assertIn(dependency, depends)
        self.assertEqual(self.field("Recommends"), "cups-client, xdg-utils")

    def test_it_holds_the_programs_and_their_manual_pages(self):
        listing = run("dpkg-deb", "--contents", self.deb, check=True).stdout.decode().splitlines()
        files = {line.split()[-1]: line.split()[:2] for line in listing if not line.startswith("d")}
        self.assertEqual(sorted(files), sorted(PROGRAMS + MODULES + MANUALS))
        for path, (mode, owner) in files.items():
            self.assertEqual(owner, "root/root", path)
            self.assertEqual(mode, "-rwxr-xr-x" if path in PROGRAMS else "-rw-r--r--", path)

    def test_the_unpacked_files_work(self):
        root = os.path.join(self.work, "root")
        run("dpkg-deb", "--extract", self.deb, root, check=True)
        for packaged in MANUALS:
            built = os.path.join(BUILD, "docs", os.path.basename(packaged))  # the pages with the version filled in
            with open(os.path.join(root, packaged), "rb") as a, open(built, "rb") as b:
                self.assertEqual(a.read(), b.read(), packaged)
        fixture = os.path.join(SOURCE, "tests", "fixtures", "ESSAI.KLR")
        taper = run(os.path.join(root, "usr", "bin", "kalmor-calc"), "taper", fixture, cwd=self.work)
        self.assertEqual(taper.returncode, 0, taper.stderr)
        self.assertTrue(taper.stdout.decode().startswith("Essai\nLongueur 210 cm, canne pleine\n"))
        # A picture through the pictures module in lib/kalmor.
        report = run(os.path.join(root, "usr", "bin", "kalmor-calc"), "report", fixture, "-o", "fiche.pdf", cwd=self.work)
        self.assertEqual(report.returncode, 0, report.stderr)
        with open(os.path.join(self.work, "fiche.pdf"), "rb") as sheet:
            self.assertEqual(sheet.read(5), b"%PDF-")
        # The sixel module, its entry exported, where kalmor looks for it: lib/kalmor beside its bin.
        symbols = run("nm", "-D", "--defined-only", os.path.join(root, "usr", "lib", "kalmor", "kalmor-sixel.so"),
                      check=True).stdout.decode().split()
        self.assertIn("kalmorSixelPicture", symbols)
        program = run(os.path.join(root, "usr", "bin", "kalmor"), stdin=subprocess.DEVNULL, cwd=self.work)
        self.assertEqual(program.returncode, 1)
        self.assertIn("doit être lancé dans un terminal", program.stderr.decode())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])
