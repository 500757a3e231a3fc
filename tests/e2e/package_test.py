#!/usr/bin/env python3
"""The Debian package made by cpack from a build directory, read back with dpkg-deb
and checked by lintian.

  package_test.py CPACK BUILD_DIR VERSION
"""
import gzip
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
MODULES = ("./usr/lib/kalmor/modules/kalmor-sixel.so", "./usr/lib/kalmor/modules/kalmor-calc-pictures.so")
MANUALS = ("./usr/share/man/man1/kalmor.1.gz", "./usr/share/man/man1/kalmor-calc.1.gz",
           "./usr/share/man/man1/kalmor-atelier.1.gz")
DOCUMENTS = ("./usr/share/doc/kalmor/copyright", "./usr/share/doc/kalmor/changelog.gz",
             "./usr/share/doc/kalmor/examples/ESSAI.KLR", "./usr/share/doc/kalmor/examples/SEPT4.KLR")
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
        # A real address, as Debian's tools want it: a name, then one on a domain of the network.
        maintainer = self.field("Maintainer")
        self.assertRegex(maintainer, r"^[^<>]+ <[^@<>\s]+@[^@<>\s]+\.[a-z]+>$")
        self.assertNotIn("localhost", maintainer)
        self.assertTrue(self.field("Description").startswith("tapers of split-cane fly rods"))

    def test_the_dependencies_are_declared(self):
        depends = [entry.split()[0] for entry in self.field("Depends").split(", ")]
        for dependency in DEPENDENCIES:
            self.assertIn(dependency, depends)
        self.assertEqual(self.field("Recommends"), "cups-client, xdg-utils")

    def test_it_holds_the_programs_and_their_manual_pages(self):
        listing = run("dpkg-deb", "--contents", self.deb, check=True).stdout.decode().splitlines()
        files = {line.split()[-1]: line.split()[:2] for line in listing if not line.startswith("d")}
        self.assertEqual(sorted(files), sorted(PROGRAMS + MODULES + MANUALS + DOCUMENTS))
        for path, (mode, owner) in files.items():
            self.assertEqual(owner, "root/root", path)
            self.assertEqual(mode, "-rwxr-xr-x" if path in PROGRAMS else "-rw-r--r--", path)

    def test_the_unpacked_files_work(self):
        root = os.path.join(self.work, "root")
        run("dpkg-deb", "--extract", self.deb, root, check=True)
        for packaged in MANUALS:
            built = os.path.join(BUILD, "docs", os.path.basename(packaged)[:-3])  # the pages with the version filled in
            with gzip.open(os.path.join(root, packaged)) as a, open(built, "rb") as b:
                self.assertEqual(a.read(), b.read(), packaged)
            with open(os.path.join(root, packaged), "rb") as page:
                self.assertEqual(page.read()[4:8], b"\0\0\0\0", "a time stamp in the gzip header")
        for example in ("ESSAI.KLR", "SEPT4.KLR"):
            with open(os.path.join(root, "usr/share/doc/kalmor/examples", example), "rb") as a, \
                    open(os.path.join(SOURCE, "tests", "fixtures", example), "rb") as b:
                self.assertEqual(a.read(), b.read(), example)
        with open(os.path.join(root, "usr/share/doc/kalmor/copyright")) as f:
            copyright = f.read()
        self.assertTrue(copyright.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
        fixture = os.path.join(SOURCE, "tests", "fixtures", "ESSAI.KLR")
        taper = run(os.path.join(root, "usr", "bin", "kalmor-calc"), "taper", fixture, cwd=self.work)
        self.assertEqual(taper.returncode, 0, taper.stderr)
        self.assertTrue(taper.stdout.decode().startswith("Essai\nLongueur 210 cm, canne pleine\n"))
        # A picture through the pictures module in lib/kalmor/modules.
        report = run(os.path.join(root, "usr", "bin", "kalmor-calc"), "report", fixture, "-o", "fiche.pdf", cwd=self.work)
        self.assertEqual(report.returncode, 0, report.stderr)
        with open(os.path.join(self.work, "fiche.pdf"), "rb") as sheet:
            self.assertEqual(sheet.read(5), b"%PDF-")
        # The sixel module, its entry exported, where kalmor looks for it: lib/kalmor/modules beside its bin.
        symbols = run("nm", "-D", "--defined-only", os.path.join(root, "usr", "lib", "kalmor", "modules", "kalmor-sixel.so"),
                      check=True).stdout.decode().split()
        self.assertIn("kalmorSixelPicture", symbols)
        program = run(os.path.join(root, "usr", "bin", "kalmor"), stdin=subprocess.DEVNULL, cwd=self.work)
        self.assertEqual(program.returncode, 1)
        self.assertIn("doit être lancé dans un terminal", program.stderr.decode())


    def test_lintian_finds_no_error_and_no_warning(self):
        checked = run("lintian", "--fail-on", "error,warning", self.deb)
        self.assertEqual(checked.returncode, 0, checked.stdout.decode() + checked.stderr.decode())
        tags = [line for line in checked.stdout.decode().splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(tags, [])

    def test_the_manual_pages_are_not_hyphenated_by_english_rules(self):
        root = os.path.join(self.work, "pages")
        run("dpkg-deb", "--extract", self.deb, root, check=True)
        for page in MANUALS:
            shown = run("man", "-l", os.path.join(root, page), env=dict(os.environ, MANWIDTH="80", LANG="C.UTF-8"))
            self.assertEqual(shown.returncode, 0, shown.stderr)
            # groff marks a word cut at the end of a line with a hyphen (U+2010).
            cut = [line for line in shown.stdout.decode().splitlines() if line.endswith("\u2010")]
            self.assertEqual(cut, [], page)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])
