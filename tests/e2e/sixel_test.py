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
import locales  # noqa: E402

BINARY = os.path.abspath(os.environ.get("KALMOR_BINARY", "build/kalmor"))
FIXTURES = os.path.abspath(os.environ.get("KALMOR_FIXTURES", "tests/fixtures"))
DEVICE_ATTRIBUTES_QUERY = b"\x1b[c"
# The device attributes query and the window reports of the text area (14) and the cell (16).
QUERY = re.compile(rb"\x1b\[(?:(1[46])t|c)")
SIXEL_IMAGE = rb'\x1b\[([0-9]+);([0-9]+)H\x1bP[0-9;]*q"1;1;([0-9]+);([0-9]+)'


class PseudoTerminal:
    """The program on a pty of 80x25 cells; answers ESC [ c with `answer` (None: stays silent),
    each time it is asked, and ESC [ 14 t and ESC [ 16 t with `reports` (by 14 or 16).
    With `answer_after`, the first answer waits until the output holds that pattern."""

    def __init__(self, answer, pixels=(0, 0), lang="C", reports=None, answer_after=None, wrapper=(), binary=BINARY):
        self.dir = tempfile.mkdtemp(prefix="kalmor-sixel-")
        shutil.copy(os.path.join(FIXTURES, "ESSAI.KLR"), self.dir)
        self.answer = answer
        self.output = b""
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, pixels[0], pixels[1]))
        env = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
        env.update(TERM="xterm-256color", LANG=lang)
        self.process = subprocess.Popen([*wrapper, binary], stdin=slave, stdout=slave, stderr=subprocess.PIPE, cwd=self.dir,
                                        env=env, start_new_session=True)
        os.close(slave)
        self.master = master
        self.reports = reports or {}
        self.answer_after = answer_after
        self.queries_seen = 0
        self.transcript = b""  # the whole output, never cleared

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
            self.transcript += chunk
            self.answer_queries()

    def answer_queries(self):
        if self.answer_after is not None and not re.search(self.answer_after, self.transcript):
            return
        queries = list(QUERY.finditer(self.transcript))
        for query in queries[self.queries_seen:]:
            reply = self.reports.get(int(query.group(1))) if query.group(1) else self.answer
            if reply is not None:
                os.write(self.master, reply)
        self.queries_seen = len(queries)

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


SIXEL_TERMINAL = b"\x1b[?62;4;22c"
TEXT_AREA_480_325 = b"\x1b[4;325;480t"
CELL_6_13 = b"\x1b[6;13;6t"
BRAILLE = re.compile("[\u2801-\u28ff]".encode())


class SixelTest(unittest.TestCase):
    def start(self, answer, **options):
        terminal = PseudoTerminal(answer, **options)
        self.addCleanup(terminal.close)
        return terminal

    def open_design_and_draw_the_stress_graph(self, t, introduction=True):
        if introduction:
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

    def placement(self, t):
        """The image's first row and column, width and height, once it is all there."""
        t.wait_for(SIXEL_IMAGE + rb".*?\x1b\\")
        return tuple(int(n) for n in re.search(SIXEL_IMAGE, t.output).groups())

    def test_without_pixel_sizes_the_terminal_is_asked_for_them(self):
        # 80x25 cells of 6x13 pixels: 480x312 above the last row, the picture at
        # 65 %, centred at the sixth column; the answer to 14 t (the text area)
        # first, else 16 t (the cell).
        for reports in ({14: TEXT_AREA_480_325, 16: CELL_6_13}, {14: TEXT_AREA_480_325}, {16: CELL_6_13}):
            with self.subTest(reports=sorted(reports)):
                t = self.start(SIXEL_TERMINAL, reports=reports)
                self.open_design_and_draw_the_stress_graph(t)
                row, column, width, height = self.placement(t)
                self.assertIn(b"\x1b[14t\x1b[16t\x1b[c", t.output)
                self.assertEqual((row, column, width, height), (1, 6, 416, 312))
                self.assertLessEqual((column - 1) * 6 + width, 480)
                self.assertLessEqual((row - 1) * 13 + height, 24 * 13)
                t.keys(b" ")
                t.wait_for(rb"MENU COURBE DE CONTRAINTES")

    def test_a_terminal_that_tells_no_pixel_size_gets_braille(self):
        t = self.start(SIXEL_TERMINAL, lang="C.UTF-8")
        self.open_design_and_draw_the_stress_graph(t)
        t.wait_for(BRAILLE)
        t.wait_for("10cm/div".encode())
        self.assertIn(b"\x1b[14t\x1b[16t\x1b[c", t.output)
        self.assertNotIn(b"\x1bP", t.output)
        t.keys(b" ")
        t.wait_for(rb"MENU COURBE DE CONTRAINTES")

    def test_without_unicode_a_terminal_that_tells_no_pixel_size_gets_the_smallest_usual_cells(self):
        # Without Unicode: no UTF-8 locale on the machine, not even C.UTF-8.
        if locales.without_any_locale() is None:
            self.skipTest("no private mount namespace to hide the locales in")
        t = self.start(SIXEL_TERMINAL, wrapper=locales.without_any_locale())
        self.open_design_and_draw_the_stress_graph(t)
        self.assertEqual(self.placement(t), (1, 6, 416, 312))

    def test_the_answer_read_while_the_introduction_shows_decides_the_graph(self):
        # The terminal answers only once the introduction is on the screen: had the
        # program waited for the answer before drawing it, the answer would come
        # after its time and the graph would not be sixel. (With Unicode text the
        # graphs can be shown either way, so nothing waits for the answer at start.)
        t = self.start(SIXEL_TERMINAL, pixels=(1000, 750), lang="C.UTF-8", answer_after=rb"KALMOR V 3\.40")
        self.open_design_and_draw_the_stress_graph(t)
        t.wait_for(rb'\x1bP[0-9;]*q"1;1;640;480')
        self.assertLess(t.transcript.index(DEVICE_ATTRIBUTES_QUERY), t.transcript.index(b"KALMOR V 3.40"))

    def test_on_a_silent_terminal_the_introduction_follows_the_query_and_the_graph_is_braille(self):
        t = self.start(None, lang="C.UTF-8")
        t.wait_for(rb"KALMOR V 3\.40")
        query = t.transcript.index(DEVICE_ATTRIBUTES_QUERY)
        self.assertLess(query, t.transcript.index(b"KALMOR V 3.40"))
        self.assertEqual(t.transcript.count(DEVICE_ATTRIBUTES_QUERY), 1)
        # Keys typed while the answer is still awaited are kept.
        os.write(t.master, b"  ")
        t.wait_for(rb"MENU PRINCIPAL")
        self.open_design_and_draw_the_stress_graph(t, introduction=False)
        t.wait_for(BRAILLE)
        self.assertNotIn(b"\x1bP", t.output)
        t.keys(b" ")
        t.wait_for(rb"MENU COURBE DE CONTRAINTES")

    def test_without_its_sixel_module_the_program_shows_the_graph_in_braille(self):
        # The program alone in a folder, its sixel module neither beside it nor in ../lib/kalmor/modules.
        alone = os.path.join(tempfile.mkdtemp(prefix="kalmor-alone-"), "bin")
        os.mkdir(alone)
        shutil.copy(BINARY, alone)
        self.addCleanup(shutil.rmtree, os.path.dirname(alone))
        t = self.start(SIXEL_TERMINAL, pixels=(1000, 750), lang="C.UTF-8",
                       binary=os.path.join(alone, os.path.basename(BINARY)))
        self.open_design_and_draw_the_stress_graph(t)
        t.wait_for(BRAILLE)
        self.assertNotIn(b"\x1bP", t.output)
        t.keys(b" ")
        t.wait_for(rb"MENU COURBE DE CONTRAINTES")

    def test_a_sixel_terminal_gets_the_whole_picture_as_sixel(self):
        # Cells of 12x30 pixels (1000/80 rounded down), 960x720 above the last row:
        # more than the picture, not twice: full size, centred.
        t = self.start(SIXEL_TERMINAL, pixels=(1000, 750))
        self.open_design_and_draw_the_stress_graph(t)
        self.assertEqual(self.placement(t), (5, 14, 640, 480))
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
        t.wait_for(rb'\x1b\[H\x1b\[2J(\x1b\[[0-9;?]*[A-Za-z]|\x1b\(B)*\x1bP[0-9;]*q"1;1;[0-9]+;[0-9]+.*\x1b\\')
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
        if locales.without_any_locale() is None:
            self.skipTest("no private mount namespace to hide the locales in")
        t = self.start(b"\x1b[?64;1;2;6;9;15;18;21;22c", wrapper=locales.without_any_locale())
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
