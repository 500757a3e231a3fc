#!/usr/bin/env python3
"""End-to-end test of a graph in a terminal without sixel (tmux): the stress curve
of a design opened from its file is shown in Unicode braille with its labels as
text, and a key brings the stress curve menu back.

Run:  KALMOR_BINARY=build/kalmor python3 graph_braille_test.py
"""
import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from terminal_test import Terminal, pass_introduction  # noqa: E402

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")
BRAILLE = range(0x2800, 0x2900)


def is_braille(character):
    return ord(character) in BRAILLE


def has_dots(character):
    return is_braille(character) and character != "\u2800"


class GraphBrailleTest(unittest.TestCase):
    def test_stress_graph_in_braille_returns_to_the_menu_on_a_key(self):
        t = Terminal()
        self.addCleanup(t.close)
        shutil.copy(os.path.join(FIXTURES, "ESSAI.KLR"), os.path.join(t.dir, "ESSAI.KLR"))

        pass_introduction(t)
        # File menu F1: open ESSAI.KLR, a 210 cm rod carrying the Garrison curve.
        t.keys("F4")
        t.wait_for_text(5, 20, "MENU FICHIER ET IMPRIMER.")
        t.keys("F1")
        t.keys("essai", "Enter")
        t.wait_for_text(6, 3, "Longueur de la canne : 210 cm")
        t.keys("Space")
        t.wait_for_text(5, 20, "MENU FICHIER ET IMPRIMER.")
        t.keys("Escape")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")
        t.keys("F2")
        t.wait_for_text(5, 20, "MENU COURBE DE CONTRAINTES.")

        t.keys("F3")
        # 160x100 dots: the 4:3 picture takes 133x100 of them, centred from
        # terminal column 7 to 73. The curve starts above 500 kg/cm2: the stress
        # label is on grid row 24 of 30, in the gap it cuts in the 200 kg/cm2
        # line on terminal row 20; the last grid row is the terminal's last row.
        t.wait_for_text(20, 7, "100 kg/cm2/div")
        t.wait_for_text(25, 11, "10cm/div")
        self.assertEqual(t.text(25, 61, 15), " KALMOR V 3.40 ", t.dump())
        rows = [t.row(n) for n in range(1, 26)]
        self.assertFalse(any("║" in r or "═" in r for r in rows), t.dump())
        # The 1000 kg/cm2 line along the top: every cell of the picture's first row has dots.
        self.assertTrue(all(has_dots(c) for c in rows[0][6:73]), t.dump())
        # Blank margins on both sides but for the labels overflowing on the last row.
        self.assertTrue(all(r[:6].strip() == "" and r[73:].strip() == "" for r in rows[:24]), t.dump())
        # The ten-centimetre lines: a column of dots down the tip's edge.
        self.assertTrue(all(is_braille(rows[n][6]) for n in range(0, 19)), t.dump())
        # 480 pixel rows become 100 rows of dots, four to a terminal row. The curve
        # starts flat at pixel row 67 (terminal row 4) and ends at pixel row 170
        # (terminal row 9) on the right, where the rows below are empty between
        # the grid's vertical lines.
        self.assertTrue(has_dots(rows[3][7]) and has_dots(rows[3][8]), t.dump())
        self.assertTrue(has_dots(rows[8][71]), t.dump())
        self.assertFalse(has_dots(rows[9][71]) or has_dots(rows[15][7]), t.dump())
        braille_cells = sum(is_braille(c) for r in rows for c in r)
        self.assertGreater(braille_cells, 1000, t.dump())

        t.keys("Space")
        t.wait_for_text(5, 20, "MENU COURBE DE CONTRAINTES.")
        self.assertEqual(t.row(1), "╔" + "═" * 78 + "╗")
        self.assertFalse(any(is_braille(c) for n in range(1, 26) for c in t.row(n)), t.dump())
        t.keys("Escape")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")


if __name__ == "__main__":
    unittest.main()
