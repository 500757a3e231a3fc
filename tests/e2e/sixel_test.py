#!/usr/bin/env python3
"""End-to-end tests of the graphics mode on a terminal that answers the device
attributes query, played by this script on a pseudo-terminal.

  KALMOR_BINARY=build/kalmor KALMOR_FIXTURES=tests/fixtures python3 sixel_test.py
"""
import fcntl
import os
import pty
import re
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import termios
import time
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from terminal_test import pass_introduction  # noqa: E402

BINARY = os.path.abspath(os.environ.get("KALMOR_BINARY", "build/kalmor"))
FIXTURES = os.path.abspath(os.environ.get("KALMOR_FIXTURES", "tests/fixtures"))
DEVICE_ATTRIBUTES_QUERY = b"\x1b[c"


class PseudoTerminal:
    """The program on a pty of 80x25 cells; answers ESC [ c with `answer` (None: stays silent)."""

    def __init__(self, answer, pixels=(0, 0), lang="C"):
        self.dir = tempfile.mkdtemp(prefix="kalmor-sixel-")
        shutil.copy(os.path.join(FIXTURES, "ESSAI.KLR"), self.dir)
        self.answer = answer
        self.output = b""
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, pixels[0], pixels[1]))
        env = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
        env.update(TERM="xterm-256color", LANG=lang)
        self.process = subprocess.Popen([BINARY], stdin=slave, stdout=slave, stderr=subprocess.PIPE, cwd=self.dir,
                                        env=env, start_new_session=True)
        os.close(slave)
        self.master = master
        self.answered = False

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.process.stderr.close()
        if self.master is not None:
            os.close(self.master)
        shutil.rmtree(self.dir, ignore_errors=True)

    def read(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if not ready:
                continue
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            self.output += chunk
            if not self.answered and DEVICE_ATTRIBUTES_QUERY in self.output:
                self.answered = True
                if self.answer is not None:
                    os.write(self.master, self.answer)

    def wait_for(self, pattern, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if re.search(pattern, self.output):
                return
            self.read(0.1)
        raise AssertionError(f"timed out waiting for {pattern!r}; output ends with {self.output[-400:]!r}")

    def resize(self, rows, columns, pixels):
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, pixels[0], pixels[1]))
        self.process.send_signal(signal.SIGWINCH)
        self.read(0.3)

    def keys(self, *keys):
        for key in keys:
            os.write(self.master, key)
            self.read(0.2)

    def wait_until_shown(self, text, timeout=5.0):
        self.wait_for(re.escape(text.encode()), timeout)

    def press_space(self):
        self.keys(b" ")


class SixelTest(unittest.TestCase):
    def start(self, answer, **options):
        terminal = PseudoTerminal(answer, **options)
        self.addCleanup(terminal.close)
        return terminal

    def open_design_and_draw_the_stress_graph(self, t):
        pass_introduction(t)
        t.keys(b"\x1bOS", b"\x1bOP")  # F4 F1: open a design file
        t.wait_for(rb"Nom du fichier")
        t.keys(b"ESSAI\r")
        t.wait_for(rb"Essai")
        t.keys(b" ")
        t.keys(b"\x1b")
        t.read(0.3)
        t.output = b""
        t.keys(b"\x1bOQ", b"\x1bOR")  # F2 F3: the stress curve graph

    def test_a_sixel_terminal_gets_the_whole_picture_as_sixel(self):
        t = self.start(b"\x1b[?62;4;22c", pixels=(1000, 750))
        self.open_design_and_draw_the_stress_graph(t)
        t.wait_for(rb'\x1bP[0-9;]*q"1;1;640;480')
        t.wait_for(rb"\x1b\\")
        t.keys(b" ")  # back to the text menu, drawn again
        t.wait_for(rb"MENU COURBE DE CONTRAINTES")

    def test_the_picture_shrinks_to_a_small_terminal(self):
        # 400x300 pixels, less the last row: the picture is shown at 0.6 of its size.
        t = self.start(b"\x1b[?62;4;22c", pixels=(400, 300))
        self.open_design_and_draw_the_stress_graph(t)
        t.wait_for(rb'\x1bP[0-9;]*q"1;1;384;288')

    def test_the_terminal_is_cleared_under_a_picture_drawn_again_and_after_it(self):
        t = self.start(b"\x1b[?62;4;22c", pixels=(1000, 750))
        self.open_design_and_draw_the_stress_graph(t)
        t.wait_for(rb"\x1b\\")
        t.output = b""
        # Smaller: the old picture is wiped before the smaller one is drawn.
        t.resize(20, 60, (600, 400))
        t.wait_for(rb'\x1b\[H\x1b\[2J\x1b\[H\x1bP[0-9;]*q"1;1;[0-9]+;[0-9]+.*\x1b\\')
        width = int(re.search(rb'"1;1;([0-9]+);', t.output).group(1))
        self.assertLess(width, 640)
        t.output = b""
        # Back in the text mode of a terminal too small for it: the picture is
        # wiped before the request to enlarge is written.
        t.keys(b" ")
        t.wait_for(rb"\x1b\[H\x1b\[2J(\x1b\[[0-9;?]*[A-Za-z])*Agrandissez")

    def test_a_terminal_closed_under_the_program_ends_it(self):
        # No controlling terminal, so no hang-up signal: the program must see the
        # closed terminal itself rather than poll it forever.
        t = self.start(None, lang="C.UTF-8")
        t.wait_for(rb"KALMOR V 3\.40")
        os.close(t.master)
        t.master = None
        self.assertEqual(t.process.wait(timeout=5), -signal.SIGHUP)

    def test_a_terminal_without_sixel_and_without_unicode_cannot_start(self):
        t = self.start(b"\x1b[?64;1;2;6;9;15;18;21;22c")
        self.assertEqual(t.process.wait(timeout=10), 1)
        self.assertIn("ni graphiques sixel ni caractères Unicode", t.process.stderr.read().decode())

    def test_a_silent_terminal_does_not_hang_the_start(self):
        t = self.start(None, lang="C.UTF-8")
        started = time.monotonic()
        t.wait_for(rb"KALMOR V 3\.40")
        self.assertLess(time.monotonic() - started, 3)

    def test_keys_typed_before_the_answer_are_kept(self):
        t = self.start(b" \x1b[?1;2c", lang="C.UTF-8")  # a key press, then the answer
        t.wait_for(rb"Il est important")  # the key ended the first introduction page


if __name__ == "__main__":
    unittest.main()
