#!/usr/bin/env python3
"""Leaving gives the terminal back as it was, for each terminal description: the
shell's screen again where the terminal has an alternate screen, else a clear
screen with the cursor at the top left; on the normal exit, on an exit that
rescues the design (its line then follows), after a request to end and after a
fault. Read back from the pty by a model of the terminal's screen.

  KALMOR_BINARY=build/kalmor python3 leaving_test.py
"""
import os
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_screen import PtyProgram  # noqa: E402
from terminal_test import pass_introduction  # noqa: E402

SHELL = b"$ kalmor\r\n"
RESCUED = "KALMOR V : la canne en cours a été enregistrée dans SECOURS.KLR."
ESCAPE = b"\x1b"


def has_alternate_screen(term):
    """From the terminal description itself, as tput reads it."""
    return subprocess.run(["tput", "-T", term, "smcup"], capture_output=True).returncode == 0


class LeavingTest(unittest.TestCase):
    def start(self, term):
        t = PtyProgram(term=term, shell_text=SHELL)
        self.addCleanup(t.close)
        pass_introduction(t)
        return t

    def assert_given_back(self, t, term, lines=()):
        """The shell's screen (or a clear one) with these lines written after it."""
        screen = t.screen()
        shell = [SHELL.decode().strip()] if has_alternate_screen(term) else []
        expected = shell + list(lines)
        self.assertEqual(screen.text(), "\n".join(expected), f"{term}:\n{screen.text()}")
        self.assertEqual((screen.y, screen.x), (len(expected), 0), term)

    def check(self, term):
        with self.subTest("Esc in the main menu"):
            t = self.start(term)
            t.keys(ESCAPE)
            self.assertEqual(t.wait_for_end(), 0)
            self.assert_given_back(t, term)
        with self.subTest("Esc with a design to rescue"):
            t = self.start(term)
            t.keys(b"1")
            t.wait_until_shown("MENU PARAMETRES DE LA CANNE.")
            t.keys(b"1")
            t.wait_until_shown("Introduction des parametres de la canne.")
            t.keys(b"x\r", b"\r")  # a name, and no length: the form ends
            t.wait_until_shown("MENU PARAMETRES DE LA CANNE.")
            t.keys(ESCAPE)
            t.wait_until_shown("MENU PRINCIPAL.")
            t.keys(ESCAPE)
            self.assertEqual(t.wait_for_end(), 0)
            self.assert_given_back(t, term, [RESCUED])
        for number in (signal.SIGTERM, signal.SIGSEGV):
            with self.subTest(signal=number):
                t = self.start(term)
                t.signal(number)
                self.assertEqual(t.wait_for_end(), -number)
                self.assert_given_back(t, term)

    def test_xterm(self):
        self.check("xterm")

    def test_xterm_256color(self):
        self.check("xterm-256color")

    def test_screen(self):
        self.check("screen")

    def test_tmux_256color(self):
        self.check("tmux-256color")

    def test_linux(self):
        self.check("linux")

    def test_vt100(self):
        self.check("vt100")

    def test_vt220(self):
        self.check("vt220")


if __name__ == "__main__":
    unittest.main()
