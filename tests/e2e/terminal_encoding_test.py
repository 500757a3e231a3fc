#!/usr/bin/env python3
"""The terminal's own encoding, learnt at start from where the cursor goes after
a two-byte UTF-8 character: a terminal that answers as Latin-1 does (two
columns) gets ISO-8859-1 bytes and its line-drawing characters, one that
answers as UTF-8 gets UTF-8, and for one that does not answer the locale
decides. Played on a pty and read back by a model of the terminal's screen.

  KALMOR_BINARY=build/kalmor KALMOR_FIXTURES=tests/fixtures python3 terminal_encoding_test.py
"""
import os
import re
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_screen import PtyProgram, CURSOR_POSITION_QUERY  # noqa: E402

FIXTURES = os.path.abspath(os.environ.get("KALMOR_FIXTURES", "tests/fixtures"))
ROW_7 = "      Ce programme  a été  réalisé à  partir de la  méthode de  calcul  des   "
F1 = b"\x1bOP"
ESCAPE = b"\x1b"
UTF8_SEQUENCE = re.compile(rb"[\xc2-\xf4][\x80-\xbf]")
BRAILLE = re.compile("[\u2801-\u28ff]".encode())


class TerminalEncodingTest(unittest.TestCase):
    def start(self, **options):
        t = PtyProgram(**options)
        self.addCleanup(t.close)
        t.wait_for(lambda s: s.row(4)[29:42] == "KALMOR V 3.40", "the introduction")
        return t

    def after_the_question(self, t):
        """What the program wrote once it knew the terminal's answer."""
        return t.output[t.output.index(CURSOR_POSITION_QUERY) + len(CURSOR_POSITION_QUERY):]

    def test_a_latin1_terminal_gets_latin1_and_its_line_drawing_characters(self):
        t = self.start(term="xterm", lang="C", answer="latin1", files=[os.path.join(FIXTURES, "ESSAI.KLR")])
        screen = t.screen()
        self.assertEqual(screen.row(1), "┌" + "─" * 78 + "┐")
        self.assertEqual(screen.row(7), "│" + ROW_7 + "│")
        self.assertEqual(screen.row(25)[:17], "└" + "─" * 16)
        written = self.after_the_question(t)
        self.assertIsNone(UTF8_SEQUENCE.search(written), written[:200])
        for letter in "éàçêè":
            self.assertIn(letter.encode("latin-1"), written)
        self.assertIn(b"\x1b(0", written)  # xterm's line-drawing set
        # Nothing came back as a key: the first page waits.
        time.sleep(1)
        t.read(0.1)
        self.assertEqual(t.screen().row(7), "│" + ROW_7 + "│")
        t.press_space()
        t.wait_for(lambda s: s.row(5).startswith("│  à la méthode originale de GARRISON : "), "page 2")
        t.press_space()
        t.wait_for(lambda s: s.row(9)[19:46] == "F1  Paramètres de la canne.", "the main menu")
        # A graph without sixel or Unicode: the braille as plain characters.
        t.keys(b"4")
        t.wait_until_shown("MENU FICHIER ET IMPRIMER.")
        t.keys(F1)
        t.wait_until_shown("Nom du fichier :")
        t.keys(b"essai\r")
        t.wait_until_shown("Longueur de la canne : ")
        t.keys(b" ", ESCAPE, b"2")
        t.wait_until_shown("MENU COURBE DE CONTRAINTES.")
        start = len(t.output)
        t.keys(b"3")
        t.wait_until_shown("kg/cm2/div")
        self.assertIsNone(BRAILLE.search(t.output[start:]))
        self.assertGreater(sum(r.count(":") + r.count(".") for r in t.screen().text().split("\n")), 100)
        t.keys(b" ", ESCAPE)
        t.wait_until_shown("MENU PRINCIPAL.")
        # A letter typed in Latin-1 is that letter: the design's new name.
        t.keys(F1)
        t.wait_until_shown("MENU PARAMETRES DE LA CANNE.")
        t.keys(F1)
        t.wait_until_shown("Introduction des parametres de la canne.")
        t.keys("Été".encode("latin-1"), b"\r")
        t.wait_for(lambda s: s.row(4)[2:6] == "Été ", "the name")
        t.keys(*[b"\r"] * 16, b"o\r")  # every other answer kept
        t.wait_until_shown("MENU PARAMETRES DE LA CANNE.")
        t.keys(ESCAPE, ESCAPE)
        self.assertEqual(t.wait_for_end(), 0)
        # The rescue of the changed design is said in Latin-1 too.
        self.assertIn("a été enregistrée dans SECOURS.KLR.", t.screen().text())
        with open(os.path.join(t.dir, "SECOURS.KLR"), "rb") as f:
            self.assertTrue(f.read().startswith('"Été"\r\n210\r\n'.encode("cp850")))

    def test_a_utf8_terminal_gets_utf8(self):
        t = self.start(term="xterm", lang="C", answer="utf8")
        screen = t.screen()
        self.assertEqual(screen.row(1), "╔" + "═" * 78 + "╗")
        self.assertEqual(screen.row(7), "║" + ROW_7 + "║")
        self.assertIn("réalisé".encode(), self.after_the_question(t))
        t.press_space()
        t.wait_for(lambda s: s.row(5).startswith("║  à la méthode originale de GARRISON : "), "page 2")

    def test_a_terminal_that_does_not_answer_is_written_to_after_the_locale(self):
        for lang in ("C.UTF-8", "C"):  # C: through C.UTF-8, as before
            with self.subTest(lang=lang):
                started = time.monotonic()
                t = self.start(term="xterm", lang=lang, answer=None)
                self.assertLess(time.monotonic() - started, 3)
                self.assertEqual(t.screen().row(1), "╔" + "═" * 78 + "╗")
                self.assertEqual(t.screen().row(7), "║" + ROW_7 + "║")


if __name__ == "__main__":
    unittest.main()
