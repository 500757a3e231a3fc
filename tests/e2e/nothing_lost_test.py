#!/usr/bin/env python3
"""End-to-end tests that nothing is lost, whatever the user, the terminal or the
file system does (tmux, the real program): Ctrl-C and Ctrl-\\ are keys, a design
typed and then cut off by a hang-up or a SIGTERM, left by Esc, or ended by a
second signal or a fault during a save or while the print service does not
answer is rescued to SECOURS.KLR, which opens to the same design, a file size
limit is the error screen 61, and a signal during a save leaves no temporary
file.

Run:  KALMOR_BINARY=build/kalmor KALMOR_SLOW_SYNC=build/tests/e2e/libkalmor_slow_sync.so \\
      python3 nothing_lost_test.py
"""
import os
import shutil
import signal
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from terminal_test import Terminal, pass_introduction  # noqa: E402

FIXTURES = os.environ.get("KALMOR_FIXTURES",
                          os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures"))
ESSAI = os.path.join(FIXTURES, "ESSAI.KLR")
SLOW_SYNC = os.path.abspath(os.environ.get("KALMOR_SLOW_SYNC", "build/tests/e2e/libkalmor_slow_sync.so"))
BRAILLE = range(0x2800, 0x2900)
RESCUED = "KALMOR V : la canne en cours a été enregistrée dans "


def running(pid):
    """Whether the process exists and is not a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class NothingLostTest(unittest.TestCase):
    def start(self, **options):
        t = Terminal(**options)
        self.addCleanup(t.close)
        pass_introduction(t)
        return t

    def names(self, t):
        return sorted(n for n in os.listdir(t.dir)
                      if n.upper().endswith(".KLR") or n.startswith(".kalmor-"))

    def open_design(self, t, name):
        t.keys("F4")
        t.wait_for_text(5, 20, "MENU FICHIER ET IMPRIMER.")
        t.keys("F1")
        t.wait_until_shown("Nom du fichier :")
        t.keys(name, "Enter")
        t.wait_until_shown("Longueur de la canne : ")
        t.keys("Space")
        t.wait_for_text(5, 20, "MENU FICHIER ET IMPRIMER.")

    def start_save(self, t, name):
        """File menu F2 up to the name typed: the save runs from there."""
        t.keys("F2")
        t.wait_until_shown("Nom du fichier :")
        t.keys(name, "Enter")

    def type_design(self, t):
        """A rod typed in the form (name and length, every other answer kept),
        carrying the Garrison curve: a complete design, not yet saved."""
        t.keys("F1")
        t.wait_for_text(5, 20, "MENU PARAMETRES DE LA CANNE.")
        t.keys("F1")
        t.wait_for_text(1, 20, "Introduction des parametres de la canne.")
        t.keys("Perdue", "Enter", "200", "Enter")
        t.keys(*["Enter"] * 15, "o", "Enter")
        t.wait_for_text(5, 20, "MENU PARAMETRES DE LA CANNE.")
        t.keys("Escape", "F2")
        t.wait_for_text(5, 20, "MENU COURBE DE CONTRAINTES.")
        t.keys("F5")
        t.wait_until_shown("Courbe Garrison chargée.")
        t.keys("Space", "Escape")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")

    def calculate_taper(self, t):
        t.keys("F3")
        t.wait_for_text(5, 20, "MENU PROFIL.")
        t.keys("F2")
        t.wait_until_shown("Calcul terminé")
        t.keys("Space", "Escape")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")

    def assert_rescued(self, t, name="SECOURS.KLR"):
        """The typed design in the rescue file, said on the shell's screen."""
        self.assertEqual(self.last_program_line(t), RESCUED + name + ".")
        rescued = read_bytes(os.path.join(t.dir, name))
        self.assertTrue(rescued.startswith(b'"Perdue"\r\n200\r\n'), rescued)
        self.assertTrue(rescued.endswith(b"\r\n175,659\r\n200,646\r\n0,0\r\n"), rescued)
        self.assertFalse(any("║" in r or "═" in r for r in t.rows()), t.dump())

    def assert_ended_by(self, t, number):
        self.assertEqual(t.wait_for_end(), f"EXIT={128 + number}", t.dump())
        modes = t.file("stty.txt").split()
        for mode in ("icanon", "echo", "isig", "ixon"):
            self.assertIn(mode, modes, t.file("stty.txt"))

    def last_program_line(self, t):
        """The last line that the program left in the terminal, above the shell's."""
        t.wait_until_shown("PROGRAM-ENDED")
        rows = [r.rstrip() for r in t.rows()]
        ended = next(i for i, r in enumerate(rows) if "PROGRAM-ENDED" in r)
        shown = [r for r in rows[:ended] if r]
        return shown[-1] if shown else ""

    def test_ctrl_c_and_ctrl_backslash_are_keys_in_the_menu_the_form_and_a_graph(self):
        t = self.start(files=[ESSAI])
        t.keys("C-c", "C-\\")
        time.sleep(0.3)
        self.assertEqual(t.text(5, 20, 15), "MENU PRINCIPAL.")
        self.assertIsNone(t.file("status"))

        t.keys("F1")
        t.wait_for_text(5, 20, "MENU PARAMETRES DE LA CANNE.")
        t.keys("F1")
        t.wait_for_text(1, 20, "Introduction des parametres de la canne.")
        t.keys("C-c", "Nom", "C-\\", "Enter")  # ignored in an answer
        t.wait_for_text(4, 3, "Nom ")
        t.keys("Enter")  # no length: the form ends
        t.wait_for_text(5, 20, "MENU PARAMETRES DE LA CANNE.")
        t.keys("Escape")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")

        self.open_design(t, "essai")
        t.keys("Escape", "F2")
        t.wait_for_text(5, 20, "MENU COURBE DE CONTRAINTES.")
        t.keys("F3")
        t.wait_until_shown("100 kg/cm2/div")
        self.assertTrue(any(ord(c) in BRAILLE for r in t.rows() for c in r), t.dump())
        t.keys("C-\\")  # a key like any other: it ends the graph's wait
        t.wait_for_text(5, 20, "MENU COURBE DE CONTRAINTES.")
        self.assertIsNone(t.file("status"))
        t.keys("Escape", "Escape")
        self.assertEqual(t.wait_for_end(), "EXIT=0")

    def test_a_hang_up_after_typing_a_design_leaves_a_rescue_file_that_opens_to_it(self):
        t = self.start()
        self.type_design(t)
        os.kill(t.pid(), signal.SIGHUP)
        self.assert_ended_by(t, signal.SIGHUP)
        self.assertEqual(self.names(t), ["SECOURS.KLR"])
        self.assertEqual(self.last_program_line(t), RESCUED + "SECOURS.KLR.")
        rescued = read_bytes(os.path.join(t.dir, "SECOURS.KLR"))
        self.assertTrue(rescued.startswith(b'"Perdue"\r\n200\r\n'), rescued)
        self.assertTrue(rescued.endswith(b"\r\n0,861\r\n14,861\r\n25,830\r\n50,790\r\n75,746\r\n100,720\r\n"
                                         b"125,696\r\n150,674\r\n175,659\r\n200,646\r\n0,0\r\n"), rescued)

        # The rescue file opens to the same design: saved again, it gives the same bytes.
        again = self.start(files=[os.path.join(t.dir, "SECOURS.KLR")])
        self.open_design(again, "secours")
        self.start_save(again, "copie")
        again.wait_for_text(25, 18, " APPUYER SUR UNE TOUCHE POUR CONTINUER ")
        self.assertEqual(read_bytes(os.path.join(again.dir, "copie.klr")), rescued)

    def test_a_closed_terminal_window_leaves_a_rescue_file(self):
        t = self.start()
        self.type_design(t)
        pid = t.pid()
        t.tmux("kill-server")  # the window is gone, and the terminal with it
        rescue = os.path.join(t.dir, "SECOURS.KLR")
        t.wait_for(lambda: not os.path.exists(f"/proc/{pid}"), "the program to end")
        self.assertTrue(read_bytes(rescue).startswith(b'"Perdue"\r\n200\r\n'))
        self.assertEqual(self.names(t), ["SECOURS.KLR"])

    def test_esc_in_the_main_menu_rescues_a_changed_design(self):
        t = self.start()
        self.type_design(t)
        t.keys("F3", "F3")  # no profile yet: the error screen, then the main menu
        t.wait_for_text(11, 5, "Erreur PROGRAMME n° :  4")
        t.keys("Space")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")
        t.keys("Escape")
        self.assertEqual(t.wait_for_end(), "EXIT=0")
        self.assertEqual(self.names(t), ["SECOURS.KLR"])
        self.assert_rescued(t)
        self.assertEqual(t.file("stderr.txt"), "")

    def test_esc_after_a_save_or_an_open_leaves_no_rescue_file(self):
        t = self.start(files=[ESSAI])
        self.open_design(t, "essai")
        t.keys("Escape", "Escape")
        self.assertEqual(t.wait_for_end(), "EXIT=0")
        self.assertEqual(self.names(t), ["ESSAI.KLR"])
        self.assertNotIn(RESCUED, "\n".join(t.rows()))

    def test_an_unchanged_design_leaves_no_rescue_file(self):
        t = self.start(files=[ESSAI])
        self.open_design(t, "essai")
        os.kill(t.pid(), signal.SIGHUP)
        self.assert_ended_by(t, signal.SIGHUP)
        self.assertEqual(self.names(t), ["ESSAI.KLR"])
        self.assertNotIn(RESCUED, "\n".join(t.rows()))

    def test_a_rescue_never_takes_the_name_of_an_existing_file(self):
        t = self.start(files=[ESSAI])
        os.rename(os.path.join(t.dir, "ESSAI.KLR"), os.path.join(t.dir, "SECOURS.KLR"))
        self.type_design(t)
        os.kill(t.pid(), signal.SIGTERM)
        self.assert_ended_by(t, signal.SIGTERM)
        self.assertEqual(self.names(t), ["SECOURS.KLR", "SECOURS1.KLR"])
        self.assertEqual(read_bytes(os.path.join(t.dir, "SECOURS.KLR")), read_bytes(ESSAI))
        self.assertTrue(read_bytes(os.path.join(t.dir, "SECOURS1.KLR")).startswith(b'"Perdue"\r\n200\r\n'))
        self.assertEqual(self.last_program_line(t), RESCUED + "SECOURS1.KLR.")

    def test_a_file_size_limit_is_the_error_61_and_the_old_file_stays(self):
        t = self.start(files=[ESSAI], wrapper="prlimit --fsize=100")
        self.open_design(t, "essai")
        self.start_save(t, "essai")  # 195 bytes, over the limit of 100
        t.wait_for_text(11, 5, "Erreur BASIC n° :  61")
        self.assertEqual(t.text(13, 5, 14), "Disque saturé.")
        self.assertEqual(self.names(t), ["ESSAI.KLR"])
        self.assertEqual(read_bytes(os.path.join(t.dir, "ESSAI.KLR")), read_bytes(ESSAI))
        t.keys("Space")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")
        t.keys("Escape")
        self.assertEqual(t.wait_for_end(), "EXIT=0")

    def start_slowed_save(self):
        """The program with its saves slowed: essai opened and saved over itself,
        up to the sync of the new file."""
        mark = "/tmp/kalmor-sync-mark-%d" % os.getpid()
        if os.path.exists(mark):
            os.unlink(mark)
        self.addCleanup(lambda: os.path.exists(mark) and os.unlink(mark))
        t = self.start(files=[ESSAI], wrapper=f"env LD_PRELOAD={SLOW_SYNC} KALMOR_SLOW_SYNC_MARK={mark} "
                                              "ASAN_OPTIONS=verify_asan_link_order=0")
        self.open_design(t, "essai")
        self.start_save(t, "essai")
        t.wait_for(lambda: os.path.exists(mark), "the save to reach its sync")
        self.assertEqual(len([n for n in os.listdir(t.dir) if n.startswith(".kalmor-")]), 1)
        return t

    def test_sigterm_during_a_save_lets_it_end_and_leaves_no_temporary_file(self):
        # A hang-up sent twice at once (by the kernel, then by the shell) is one request.
        for signals in ([signal.SIGTERM], [signal.SIGHUP, signal.SIGHUP]):
            with self.subTest(signals=signals):
                t = self.start_slowed_save()
                for number in signals:
                    os.kill(t.pid(), number)
                    time.sleep(0.05)
                self.assert_ended_by(t, signals[-1])
                # No temporary file, and no rescue: the design was saved.
                self.assertEqual(self.names(t), ["ESSAI.KLR"])
                self.assertEqual(read_bytes(os.path.join(t.dir, "ESSAI.KLR")), read_bytes(ESSAI))

    def test_a_second_signal_or_a_fault_during_the_save_of_a_new_design_rescues_it_first(self):
        for signals in ([signal.SIGTERM, signal.SIGTERM], [signal.SIGUSR1, signal.SIGTERM], [signal.SIGSEGV]):
            with self.subTest(signals=signals):
                mark = "/tmp/kalmor-sync-mark-new-%d" % os.getpid()
                if os.path.exists(mark):
                    os.unlink(mark)
                self.addCleanup(lambda: os.path.exists(mark) and os.unlink(mark))
                t = self.start(files=[ESSAI], wrapper=f"env LD_PRELOAD={SLOW_SYNC} KALMOR_SLOW_SYNC_MARK={mark} "
                                                      "ASAN_OPTIONS=verify_asan_link_order=0")
                self.type_design(t)
                t.keys("F4")
                t.wait_for_text(5, 20, "MENU FICHIER ET IMPRIMER.")
                self.start_save(t, "neuve")
                t.wait_for(lambda: os.path.exists(mark), "the save to reach its sync")
                for i, number in enumerate(signals):
                    if i > 0:
                        time.sleep(1.4)
                    os.kill(t.pid(), number)
                self.assert_ended_by(t, signals[-1])
                # The save was cut short: its temporary file is gone, the design is in the rescue file.
                self.assertEqual(self.names(t), ["ESSAI.KLR", "SECOURS.KLR"])
                self.assert_rescued(t)

    def test_a_request_to_end_while_the_print_service_does_not_answer_ends_lp_and_rescues(self):
        for signals in ([signal.SIGTERM], [signal.SIGHUP], [signal.SIGSEGV]):
            with self.subTest(signals=signals):
                service = tempfile.mkdtemp(prefix="kalmor-lp-")
                self.addCleanup(shutil.rmtree, service, ignore_errors=True)
                with open(os.path.join(service, "lp"), "w") as f:
                    f.write("#!/bin/sh\nsleep 600 &\necho \"$$ $!\" > lp.pids\nwait\n")
                os.chmod(os.path.join(service, "lp"), 0o755)
                t = self.start(wrapper=f"env PATH={service}:{os.environ['PATH']}")
                self.type_design(t)
                self.calculate_taper(t)
                t.keys("F4")
                t.wait_for_text(5, 20, "MENU FICHIER ET IMPRIMER.")
                t.keys("F4")
                t.wait_for(lambda: t.file("lp.pids") and t.file("lp.pids").endswith("\n"), "lp to start")
                lp_pids = [int(p) for p in t.file("lp.pids").split()]
                started = time.monotonic()
                os.kill(t.pid(), signals[0])
                self.assert_ended_by(t, signals[0])
                self.assertLess(time.monotonic() - started, 3, "the rescue waited for the print service")
                for pid in lp_pids:  # lp and what it started
                    t.wait_for(lambda: not running(pid), f"lp's process {pid} to end")
                self.assertEqual(self.names(t), ["SECOURS.KLR"])
                self.assert_rescued(t)

    def test_a_second_signal_or_a_fault_during_a_save_ends_at_once_without_a_temporary_file(self):
        # A second request to end counts once the first is more than a second old.
        for signals in ([signal.SIGTERM, signal.SIGTERM], [signal.SIGSEGV], [signal.SIGUSR1, signal.SIGALRM]):
            with self.subTest(signals=signals):
                t = self.start_slowed_save()
                started = time.monotonic()
                for i, number in enumerate(signals):
                    if i > 0:
                        time.sleep(1.4)
                    os.kill(t.pid(), number)
                self.assert_ended_by(t, signals[-1])
                self.assertLess(time.monotonic() - started, 2.7, "ended before the save's sync was over")
                self.assertEqual(self.names(t), ["ESSAI.KLR"])
                self.assertEqual(read_bytes(os.path.join(t.dir, "ESSAI.KLR")), read_bytes(ESSAI))
                t.wait_until_shown("PROGRAM-ENDED")
                self.assertFalse(any("║" in r or "═" in r for r in t.rows()), t.dump())


if __name__ == "__main__":
    unittest.main()
