#!/usr/bin/env python3
"""End-to-end tests that kalmor-calc harms nothing (the real binary on the real
file system): the outputs it refuses to write and leaves untouched, a signal
during a write, a file-size or memory limit, standard output that fails.

Run:  KALMOR_CALC=build/tools/kalmor-calc KALMOR_SLOW_SYNC=build/tests/e2e/libkalmor_slow_sync.so \\
      KALMOR_FAILING_WRITE=build/tests/e2e/libkalmor_failing_write.so python3 calc_safety_test.py
"""
import json
import os
import shutil
import signal
import socket
import stat
import subprocess
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.environ.get("KALMOR_FIXTURES", os.path.join(HERE, "..", "fixtures"))
CALC = os.path.abspath(os.environ.get("KALMOR_CALC", "build/tools/kalmor-calc"))
SLOW_SYNC = os.path.abspath(os.environ.get("KALMOR_SLOW_SYNC", "build/tests/e2e/libkalmor_slow_sync.so"))
FAILING_WRITE = os.path.abspath(os.environ.get("KALMOR_FAILING_WRITE", "build/tests/e2e/libkalmor_failing_write.so"))
SANITIZED = os.environ.get("KALMOR_SANITIZE", "OFF").upper() in ("ON", "1", "TRUE")
PRELOAD_ENV = {"ASAN_OPTIONS": "verify_asan_link_order=0:detect_leaks=0"}

ACCESS = "Erreur BASIC n° : 75\nErreur de chemin d'accès/d'accès au fichier : "
DISK_FULL = "Erreur BASIC n° : 61\nDisque saturé : sortie standard\n"

# Every option that names a file to write, with a command that writes it.
WRITERS = [
    ("--write", "convert SEPT4.KLR --length 200 --force --write {}"),
    ("--write", "stress SEPT4.KLR --profile mesure.csv --force --write {}"),
    ("-o", "report SEPT4.KLR -o {}.pdf"),
    ("--png", "deflect SEPT4.KLR --load 50 --png {}.png"),
    ("--svg", "deflect SEPT4.KLR --load 50 --svg {}.svg"),
    ("--profile-png", "plot SEPT4.KLR --profile-png {}.png"),
    ("--stress-png", "plot SEPT4.KLR --stress-png {}.png"),
    ("--curve-csv", "stress SEPT4.KLR --profile mesure.csv --curve-csv {}.csv"),
    ("--loads-csv", "deflect SEPT4.KLR --load 50 --loads-csv {}.csv"),
]


def node(path):
    """What a name is on disk: type, device numbers, link target, bytes."""
    try:
        info = os.lstat(path)
    except FileNotFoundError:
        return None
    target = os.readlink(path) if stat.S_ISLNK(info.st_mode) else None
    data = open(path, "rb").read() if stat.S_ISREG(info.st_mode) else None
    return (stat.S_IFMT(info.st_mode), info.st_rdev, target, data)


class CalcSafetyTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="kalmor-calc-safety-")
        self.addCleanup(shutil.rmtree, self.dir, True)
        for name in ("SEPT4.KLR", "ESSAI.KLR", "EVIDEE.KLR"):
            shutil.copy(os.path.join(FIXTURES, name), self.dir)
        with open(self.path("mesure.csv"), "w") as f:
            f.write("cm,mm\n0,1.6\n213,11.4\n")

    def path(self, name):
        return os.path.join(self.dir, name)

    def run_calc(self, arguments, env=None, stdin=None, stdout=subprocess.PIPE, prefix=()):
        return subprocess.run(list(prefix) + [CALC] + arguments, cwd=self.dir, stdin=stdin, stdout=stdout,
                              stderr=subprocess.PIPE, env=dict(os.environ, **(env or {})), timeout=60)

    def leftovers(self):
        return sorted(n for n in os.listdir(self.dir) if n.startswith(".kalmor-"))

    # --- the write rules ---------------------------------------------------

    def make_node(self, what, base):
        """A name of one kind in the directory (or /dev/null for a device where
        the tests cannot make one); the name to write."""
        path = self.path(base)
        if what == "device":
            if os.geteuid() != 0:
                return "/dev/null"
            os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        elif what == "fifo":
            os.mkfifo(path)
        elif what == "socket":
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            here = os.getcwd()
            os.chdir(self.dir)
            try:
                server.bind(base)
            finally:
                os.chdir(here)
            self.addCleanup(server.close)
        elif what == "directory":
            os.mkdir(path)
        elif what == "dangling link":
            os.symlink("absent", path)
        elif what == "link to a fifo":
            os.mkfifo(self.path("tube"))
            os.symlink("tube", path)
        elif what == "link to a directory":
            os.mkdir(self.path("dossier"))
            os.symlink("dossier", path)
        elif what == "link to a device":
            os.symlink("/dev/null", path)
        return base

    NODES = ("device", "fifo", "socket", "directory", "dangling link", "link to a fifo", "link to a directory",
             "link to a device")

    def test_every_output_refuses_what_is_not_a_regular_file_and_leaves_it_untouched(self):
        for option, command in WRITERS:
            template = next(a for a in command.split() if a.startswith("{}"))
            for what in self.NODES:
                with self.subTest(option=option, node=what):
                    base = self.make_node(what, template.replace("{}", "sortie") if template != "{}" else "sortie.klr")
                    arguments = [base if a == template else a for a in command.split()]
                    target = base if base.startswith("/") else self.path(base)
                    before = node(target)
                    done = self.run_calc(arguments)
                    self.assertEqual(done.returncode, 3, done.stderr.decode())
                    self.assertEqual(done.stderr.decode(), ACCESS + base + "\n")
                    self.assertEqual(done.stdout, b"")
                    self.assertEqual(node(target), before)
                    self.assertEqual(self.leftovers(), [])
                    self.reset_directory()

    def reset_directory(self):
        for name in os.listdir(self.dir):
            if name in ("SEPT4.KLR", "ESSAI.KLR", "EVIDEE.KLR", "mesure.csv"):
                continue
            path = self.path(name)
            if os.path.isdir(path) and not os.path.islink(path):
                shutil.rmtree(path)
            else:
                os.unlink(path)

    def test_a_new_name_a_regular_file_and_a_link_to_one_are_written(self):
        os.makedirs(self.path("fiches"))
        with open(self.path("fiches/vraie.pdf"), "wb") as f:
            f.write(b"old")
        os.symlink("fiches/vraie.pdf", self.path("lien.pdf"))
        with open(self.path("vieille.pdf"), "wb") as f:
            f.write(b"old")
        os.chmod(self.path("vieille.pdf"), 0o640)
        for name, written in (("neuve.pdf", "neuve.pdf"), ("vieille.pdf", "vieille.pdf"),
                              ("lien.pdf", "fiches/vraie.pdf")):
            with self.subTest(name=name):
                done = self.run_calc(["report", "SEPT4.KLR", "-o", name])
                self.assertEqual(done.returncode, 0, done.stderr.decode())
                with open(self.path(written), "rb") as f:
                    self.assertTrue(f.read().startswith(b"%PDF"))
        self.assertEqual(os.readlink(self.path("lien.pdf")), "fiches/vraie.pdf")
        self.assertEqual(stat.S_IMODE(os.stat(self.path("vieille.pdf")).st_mode), 0o640)
        self.assertEqual(self.leftovers(), [])

    # --- designs never replaced by surprise --------------------------------

    def test_a_design_is_replaced_only_with_force_and_never_an_input(self):
        os.symlink("ESSAI.KLR", self.path("lien.klr"))
        os.link(self.path("EVIDEE.KLR"), self.path("dur.klr"))
        essai = node(self.path("ESSAI.KLR"))
        evidee = node(self.path("EVIDEE.KLR"))
        for command in ("convert SEPT4.KLR --length 200 --write", "stress SEPT4.KLR --profile mesure.csv --write"):
            for name in ("ESSAI.KLR", "essai.klr", "./Essai.klr", "lien.klr", "dur.klr"):
                with self.subTest(command=command, name=name):
                    done = self.run_calc(command.split() + [name])
                    self.assertEqual(done.returncode, 3, done.stderr.decode())
                    self.assertEqual(done.stderr.decode(),
                                     f"Erreur BASIC n° : 58\nCe fichier existe déjà : {name} (--force pour le remplacer)\n")
                    self.assertEqual(done.stdout, b"")
            # The design or the profile the command reads, with or without --force.
            for name in ("SEPT4.KLR", "sept4.klr", "./SEPT4.KLR", "mesure.csv"):
                if name == "mesure.csv" and command.startswith("convert"):
                    continue
                with self.subTest(command=command, name=name, force=True):
                    sept4 = node(self.path("SEPT4.KLR"))
                    done = self.run_calc(command.split() + [name, "--force"])
                    self.assertEqual(done.returncode, 2, done.stderr.decode())
                    self.assertIn(f"--write nomme un fichier que la commande lit : {name}", done.stderr.decode())
                    self.assertEqual(node(self.path("SEPT4.KLR")), sept4)
        self.assertEqual(node(self.path("ESSAI.KLR")), essai)
        self.assertEqual(node(self.path("EVIDEE.KLR")), evidee)
        done = self.run_calc(["convert", "SEPT4.KLR", "--length", "200", "--write", "lien.klr", "--force"])
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        self.assertEqual(os.readlink(self.path("lien.klr")), "ESSAI.KLR")
        self.assertTrue(open(self.path("ESSAI.KLR"), "rb").read().startswith(b'"Sept pieds soie 4"\r\n200\r\n'))

    def test_no_output_replaces_an_input_of_the_same_command(self):
        for arguments in (["plot", "SEPT4.KLR", "--profile-png", "SEPT4.KLR"],
                          ["report", "ESSAI.KLR", "SEPT4.KLR", "-o", "sept4.klr"],
                          ["deflect", "SEPT4.KLR", "--load", "50", "--profile", "mesure.csv", "--svg", "mesure.csv"]):
            with self.subTest(arguments=arguments):
                before = {n: node(self.path(n)) for n in ("SEPT4.KLR", "mesure.csv")}
                done = self.run_calc(arguments)
                self.assertEqual(done.returncode, 2, done.stderr.decode())
                self.assertEqual({n: node(self.path(n)) for n in before}, before)

    def test_no_output_is_the_file_standard_output_goes_to(self):
        for option, command in WRITERS:
            with self.subTest(option=option):
                arguments = [a.replace("{}", "sortie") for a in command.split()]
                target = next(a for a in arguments if a.startswith("sortie"))
                with open(self.path(target), "wb") as f:
                    f.write(b"old")
                before = node(self.path(target))
                with open(self.path(target), "ab") as appended:  # as the shell's >> leaves it
                    done = self.run_calc(arguments, stdout=appended)
                self.assertEqual(done.returncode, 2, done.stderr.decode())
                self.assertIn(f"kalmor-calc : {option} nomme le fichier où va déjà la sortie standard : {target}",
                              done.stderr.decode())
                self.assertEqual(node(self.path(target)), before)
                with open(self.path(target), "rb") as f:
                    self.assertEqual(f.read(), b"old")
                self.assertEqual(self.leftovers(), [])

    # --- interrupted writes ------------------------------------------------

    def test_a_signal_during_any_write_leaves_no_temporary_file_and_the_old_file_whole(self):
        for signal_number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            for option, command in WRITERS:
                with self.subTest(signal=signal_number.name, option=option):
                    name = "sortie"
                    arguments = [a.replace("{}", name) for a in command.split()]
                    target = next(a for a in arguments if a.startswith(name))
                    with open(self.path(target), "wb") as f:
                        f.write(b"old")
                    mark = self.path("mark")
                    process = subprocess.Popen(
                        [CALC] + arguments, cwd=self.dir, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                        env=dict(os.environ, LD_PRELOAD=SLOW_SYNC, KALMOR_SLOW_SYNC_MARK=mark, **PRELOAD_ENV))
                    deadline = time.monotonic() + 30
                    while not os.path.exists(mark) and process.poll() is None and time.monotonic() < deadline:
                        time.sleep(0.02)
                    self.assertTrue(os.path.exists(mark), process.stderr.read().decode() if process.poll() else "")
                    self.assertEqual(len(self.leftovers()), 1, "the write is in progress")
                    process.send_signal(signal_number)
                    process.wait(timeout=30)
                    process.stderr.close()
                    self.assertEqual(process.returncode, -signal_number)
                    self.assertEqual(self.leftovers(), [])
                    self.assertEqual(open(self.path(target), "rb").read(), b"old")
                    os.unlink(mark)

    def test_a_report_without_its_pictures_module_is_refused_and_the_program_ends(self):
        # A copy of the program with no module beside it. The font configuration
        # is read on a thread of its own that waits for the drawing: never given
        # it, that thread must not keep the program from ending.
        alone = os.path.join(self.dir, "bin")
        os.mkdir(alone)
        shutil.copy(CALC, alone)
        with open(self.path("fiche.pdf"), "wb") as f:
            f.write(b"old")
        done = subprocess.run([os.path.join(alone, os.path.basename(CALC)), "report", "SEPT4.KLR", "-o", "fiche.pdf"],
                              cwd=self.dir, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(done.returncode, 1, done.stderr.decode())
        self.assertEqual(done.stderr.decode(), "kalmor-calc : les images ne peuvent pas être dessinées : "
                                               "module kalmor-calc-pictures.so introuvable\n")
        self.assertEqual(done.stdout, b"")
        self.assertEqual(open(self.path("fiche.pdf"), "rb").read(), b"old")
        self.assertEqual(self.leftovers(), [])

    def test_a_file_size_limit_is_the_disk_full_error_and_the_old_file_stays(self):
        with open(self.path("fiche.pdf"), "wb") as f:
            f.write(b"old")
        done = self.run_calc(["report", "SEPT4.KLR", "-o", "fiche.pdf"], prefix=("prlimit", "--fsize=4096"))
        self.assertEqual(done.returncode, 3, done.stderr.decode())
        self.assertEqual(done.stderr.decode(), "Erreur BASIC n° : 61\nDisque saturé : fiche.pdf\n")
        self.assertEqual(open(self.path("fiche.pdf"), "rb").read(), b"old")
        self.assertEqual(self.leftovers(), [])

    @unittest.skipIf(SANITIZED, "the sanitizers reserve more address space than any limit leaves")
    def test_a_memory_limit_is_a_french_message_never_a_signal(self):
        commands = (["report", "SEPT4.KLR", "ESSAI.KLR", "-o", "fiche.png"],
                    ["report", "SEPT4.KLR", "ESSAI.KLR", "-o", "fiche.pdf"],
                    ["deflect", "SEPT4.KLR", "--load", "50", "--png", "f.png", "--svg", "f.svg"],
                    ["taper", "SEPT4.KLR", "--format", "json"])
        for arguments in commands:
            statuses = set()
            for mebibytes in range(24, 321, 8):
                with self.subTest(arguments=arguments, limit=mebibytes):
                    done = self.run_calc(arguments, prefix=("prlimit", f"--as={mebibytes << 20}"))
                    statuses.add(done.returncode)
                    self.assertIn(done.returncode, (0, 3), done.stderr.decode(errors="replace")[-500:])
                    if done.returncode == 3:
                        self.assertTrue(done.stderr.decode().startswith("Erreur BASIC n° : 7\nMémoire insuffisante"),
                                        done.stderr.decode(errors="replace")[-500:])
                        self.assertEqual(done.stdout, b"")
            self.assertIn(0, statuses, f"{arguments} never ran within 320 MiB")

    # --- standard output ---------------------------------------------------

    STDOUT_COMMANDS = (
        ["taper", "SEPT4.KLR"], ["taper", "SEPT4.KLR", "ESSAI.KLR"], ["stress", "SEPT4.KLR", "--profile", "mesure.csv"],
        ["compare", "SEPT4.KLR", "ESSAI.KLR"], ["summary", "SEPT4.KLR", "ESSAI.KLR"],
        ["deflect", "SEPT4.KLR", "--load", "50"], ["convert", "SEPT4.KLR", "--length", "200", "--write", "neuf.klr"])

    def test_a_full_standard_output_is_the_disk_full_error_in_every_format(self):
        for arguments in self.STDOUT_COMMANDS:
            for layout in ("text", "csv", "json"):
                with self.subTest(arguments=arguments, format=layout):
                    self.reset_directory()
                    with open("/dev/full", "wb") as full:
                        done = self.run_calc(arguments + ["--format", layout], stdout=full)
                    self.assertEqual(done.returncode, 3, done.stderr.decode())
                    self.assertEqual(done.stderr.decode(), DISK_FULL)

    def test_a_disk_that_fills_up_leaves_the_whole_document_or_nothing(self):
        for arguments in self.STDOUT_COMMANDS:
            whole = self.run_calc(arguments + ["--format", "json"]).stdout
            json.loads(whole)
            for room in (0, 1, 100, len(whole) // 2, len(whole) - 1, len(whole)):
                with self.subTest(arguments=arguments, room=room):
                    self.reset_directory()
                    with open(self.path("sortie.json"), "wb") as out:
                        done = self.run_calc(arguments + ["--format", "json"], stdout=out,
                                             env=dict(LD_PRELOAD=FAILING_WRITE, KALMOR_STDOUT_ROOM=str(room),
                                                      **PRELOAD_ENV))
                    kept = open(self.path("sortie.json"), "rb").read()
                    if room >= len(whole):
                        self.assertEqual(done.returncode, 0, done.stderr.decode())
                        self.assertEqual(kept, whole)
                    else:
                        self.assertEqual(done.returncode, 3, done.stderr.decode())
                        self.assertEqual(done.stderr.decode(), DISK_FULL)
                        self.assertEqual(kept, b"")

    def test_head_ends_the_output_quietly_and_a_reader_gone_before_is_an_error(self):
        shell = subprocess.run(f"'{CALC}' summary SEPT4.KLR ESSAI.KLR EVIDEE.KLR --format csv | head -c 10; "
                               f"echo \" ${{PIPESTATUS[0]}}\"", shell=True, executable="/bin/bash", cwd=self.dir,
                               capture_output=True, timeout=60)
        self.assertEqual(shell.stdout.decode()[10:], " 0\n")
        self.assertEqual(shell.stderr, b"")
        reader, writer = os.pipe()
        os.close(reader)
        done = self.run_calc(["taper", "SEPT4.KLR"], stdout=writer)
        os.close(writer)
        self.assertEqual(done.returncode, 3)
        self.assertEqual(done.stderr.decode(),
                         "Erreur BASIC n° : 57\nErreur d'entrée/sortie sur périphérique : sortie standard\n")

    def test_a_failing_command_prints_nothing(self):
        for arguments in (["taper", "SEPT4.KLR", "ABSENT.KLR", "--format", "json"],
                          ["convert", "SEPT4.KLR", "--length", "200", "--write", "sans-dossier/x.klr"],
                          ["stress", "SEPT4.KLR", "--profile", "absent.csv"]):
            with self.subTest(arguments=arguments):
                done = self.run_calc(arguments)
                self.assertEqual(done.returncode, 3, done.stderr.decode())
                self.assertEqual(done.stdout, b"")

    # --- names -------------------------------------------------------------

    def test_dash_is_standard_input_and_output(self):
        sept4 = open(self.path("SEPT4.KLR"), "rb").read()
        named = self.run_calc(["taper", "SEPT4.KLR", "--format", "json"]).stdout
        with open(self.path("SEPT4.KLR"), "rb") as design:
            piped = self.run_calc(["taper", "-", "--format", "json"], stdin=design)
        self.assertEqual(piped.returncode, 0, piped.stderr.decode())
        self.assertEqual(piped.stdout, named)
        with open(self.path("mesure.csv"), "rb") as profile:
            piped = self.run_calc(["stress", "SEPT4.KLR", "--profile", "-"], stdin=profile)
        self.assertEqual(piped.stdout, self.run_calc(["stress", "SEPT4.KLR", "--profile", "mesure.csv"]).stdout)
        with open(self.path("SEPT4.KLR"), "rb") as design:
            both = self.run_calc(["stress", "-", "--profile", "-"], stdin=design)
        self.assertEqual(both.returncode, 2, both.stderr.decode())
        self.assertFalse(os.path.exists(self.path("-")))
        self.assertEqual(open(self.path("SEPT4.KLR"), "rb").read(), sept4)

    def test_a_picture_extension_must_match_its_format(self):
        for arguments, shown in ((["plot", "SEPT4.KLR", "--profile-png", "x.svg"], "--profile-png (.png) : x.svg"),
                                 (["plot", "SEPT4.KLR", "--stress-png", "x"], "--stress-png (.png) : x"),
                                 (["deflect", "SEPT4.KLR", "--load", "5", "--svg", "x.png"], "--svg (.svg) : x.png")):
            with self.subTest(arguments=arguments):
                done = self.run_calc(arguments)
                self.assertEqual(done.returncode, 2)
                self.assertIn("extension inconnue pour " + shown, done.stderr.decode())
                self.assertEqual(os.listdir(self.dir).count("x.svg") + os.listdir(self.dir).count("x.png"), 0)

    def test_file_errors_name_the_file_as_typed_in_every_command(self):
        for arguments in (["taper", "ESSAI2.KLR"], ["summary", "ESSAI2.KLR"], ["compare", "SEPT4.KLR", "ESSAI2.KLR"],
                          ["report", "ESSAI2.KLR", "-o", "f.pdf"], ["plot", "ESSAI2.KLR", "--profile-png", "p.png"],
                          ["deflect", "ESSAI2.KLR", "--load", "5"], ["stress", "SEPT4.KLR", "--profile", "ESSAI2.KLR"],
                          ["convert", "ESSAI2.KLR", "--write", "n.klr"]):
            with self.subTest(arguments=arguments):
                done = self.run_calc(arguments)
                self.assertEqual(done.returncode, 3)
                self.assertIn("Erreur BASIC n° : 53\nFichier non trouvé : ESSAI2.KLR\n", done.stderr.decode())

    def test_any_name_the_file_system_holds_is_read_written_and_shown_escaped(self):
        shutil.copy(self.path("SEPT4.KLR"), self.path("€.klr"))
        shutil.copy(self.path("SEPT4.KLR"), self.path("a\x1b[31m.klr"))
        done = self.run_calc(["taper", "€.klr", "a\x1b[31m.klr", "--step", "100"])
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        self.assertIn("==> €.klr <==", done.stdout.decode())
        self.assertIn("==> a\\x1b[31m.klr <==", done.stdout.decode())
        self.assertNotIn(b"\x1b", done.stdout)
        done = self.run_calc(["compare", "€.klr", "a\x1b[31m.klr"])
        self.assertNotIn(b"\x1b", done.stdout)
        done = self.run_calc(["report", "€.klr", "-o", "€.pdf"])
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        self.assertTrue(os.path.exists(self.path("€.pdf")))
        done = self.run_calc(["taper", "b\x07.klr"])
        self.assertEqual(done.stderr.decode(), "Erreur BASIC n° : 53\nFichier non trouvé : b\\x07.klr\n")

    def test_a_ferrule_at_the_tip_says_that_its_weight_replaces_the_line(self):
        done = self.run_calc(["convert", "SEPT4.KLR", "--ferrule-position", "0", "--write", "zero.klr"])
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        self.assertIn("le poids de la virole (5 g) remplace celui de la soie", done.stderr.decode())
        done = self.run_calc(["taper", "zero.klr"])
        self.assertIn("le poids de la virole (5 g) remplace celui de la soie", done.stderr.decode())
        self.assertEqual(self.run_calc(["taper", "SEPT4.KLR"]).stderr, b"")


if __name__ == "__main__":
    unittest.main()
