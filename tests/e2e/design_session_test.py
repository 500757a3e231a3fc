#!/usr/bin/env python3
"""End-to-end test of a rod maker's session in a real terminal (tmux): a short
design typed in the parameter form, read back on the characteristics screen,
the Garrison curve and the taper, the design saved (through the report of a
directory without design files) and the results file written, both files
checked as bytes.

Run:  KALMOR_BINARY=build/kalmor python3 design_session_test.py
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from terminal_test import Terminal, pass_introduction  # noqa: E402


def cursor(t):
    """The cursor of the pane as (row, column), both from 1."""
    y, x = t.tmux("display-message", "-p", "-t", "k", "#{cursor_y} #{cursor_x}").split()
    return int(y) + 1, int(x) + 1


class DesignSessionTest(unittest.TestCase):
    def start(self):
        t = Terminal()
        self.addCleanup(t.close)
        pass_introduction(t)
        return t

    def answer(self, t, row, column, text):
        """Types an answer once the form's cursor has reached its field."""
        t.wait_for(lambda: cursor(t) == (row, column), f"the cursor at {row},{column}")
        if text:
            t.keys(text)
        t.keys("Enter")

    def type_design(self, t):
        t.keys("F1")
        t.wait_for_text(5, 20, "MENU PARAMETRES DE LA CANNE.")
        t.keys("F1")
        t.wait_for_text(1, 20, "Introduction des parametres de la canne.")
        self.answer(t, 5, 3, "Canne d'été")
        for row, value in ((6, "200"), (7, ".085"), (8, "900"), (9, "5"), (10, "100")):
            self.answer(t, row, 68, value)
        # One guide of 1.5 g at 30 cm, then an empty weight ends the guides.
        self.answer(t, 13, 12, "1.5")
        self.answer(t, 14, 12, "30")
        self.answer(t, 13, 16, "")
        for row in range(15, 21):
            self.answer(t, row, 68, "")
        self.answer(t, 21, 36, "10")
        self.answer(t, 21, 68, "18")
        self.answer(t, 22, 36, "10")
        self.answer(t, 22, 68, "")
        self.answer(t, 23, 61, "o")
        t.wait_for_text(5, 20, "MENU PARAMETRES DE LA CANNE.")

    def test_a_typed_design_is_shown_computed_saved_and_reported(self):
        t = self.start()
        self.type_design(t)

        t.keys("F2")
        t.wait_for_text(2, 3, "Canne d'été")
        self.assertEqual(t.text(4, 3, 29), "Longueur de la canne : 200 cm", t.dump())
        self.assertEqual(t.row(6), "║ Longueur de la soie  : 900 cm         Poids de la soie      : .085 g/cm      ║")
        self.assertEqual(t.row(10), "║ Densité du bambou    : 1.15 g/cm3     Autres poids          : .08 g/cm2      ║")
        self.assertEqual(t.row(12), "║ Diamètre mini        : 1.6 mm         Facteur d'impact      : 4              ║")
        self.assertEqual(t.row(14), "║" + " " * 78 + "║")
        self.assertEqual(t.text(18, 41, 30), "SWELL mIni ou mAxi    : mini  ")
        self.assertEqual(t.text(21, 3, 14), "         Ad   ")
        self.assertEqual(t.text(22, 3, 13), "Poids :  1.5 ")
        self.assertEqual(t.text(23, 3, 12), "Pos.  :  30 ")
        t.keys("Space")
        t.wait_for_text(5, 20, "MENU PARAMETRES DE LA CANNE.")

        t.keys("Escape", "F2")
        t.wait_for_text(5, 20, "MENU COURBE DE CONTRAINTES.")
        t.keys("F5")
        t.wait_for_text(13, 20, "Courbe Garrison chargée.")
        t.keys("Space", "Escape", "F3")
        t.wait_for_text(5, 20, "MENU PROFIL.")
        t.keys("F2")
        t.wait_for_text(12, 33, "Calcul terminé  ")
        self.assertEqual(t.text(14, 38, 5), "100 %")
        self.assertEqual(t.text(18, 30, 20), "#" * 20)
        t.keys("Space")
        t.wait_for_text(5, 20, "MENU PROFIL.")

        t.keys("Escape", "F4")
        t.wait_for_text(5, 20, "MENU FICHIER ET IMPRIMER.")
        t.keys("F2")
        # No design file yet: the listing reports 53, then the save goes on.
        t.wait_for_text(11, 5, "Erreur BASIC n° :  53")
        t.keys("Space")
        t.wait_for(lambda: any("Nom du fichier :" in r for r in t.rows()), "the name prompt")
        t.keys("été", "Enter")
        t.wait_for_text(25, 18, " APPUYER SUR UNE TOUCHE POUR CONTINUER ")
        t.keys("Space")
        t.wait_for_text(5, 20, "MENU FICHIER ET IMPRIMER.")

        with open(os.path.join(t.dir, "été.klr"), "rb") as f:
            design = f.read()
        self.assertTrue(design.startswith(b"\"Canne d'\x82t\x82\"\r\n200\r\n900\r\n.085\r\n5\r\n100\r\n"), design)
        self.assertIn(b"\r\n\"mini\"\r\n30,1.5\r\n0,0\r\n0,861\r\n", design)
        self.assertTrue(design.endswith(b"\r\n200,646\r\n0,0\r\n"), design)

        t.keys("F5")
        t.wait_for(lambda: any("Nom du fichier :" in r for r in t.rows()), "the name prompt")
        t.keys("rapport", "Enter")
        t.wait_for_text(25, 18, " APPUYER SUR UNE TOUCHE POUR CONTINUER ")
        with open(os.path.join(t.dir, "rapport.txt"), "rb") as f:
            report = f.read()
        self.assertTrue(report.startswith(b"  programme de calcul : V 3.40\r\n\r\n      nom de la canne :  Canne d'\x82t\x82\r\n"),
                        report[:120])
        self.assertIn(b"\r\n        0      1.60      0.80             5      2.46      1.23\r\n", report)

        t.keys("Space", "Escape")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")
        t.keys("Escape")
        self.assertEqual(t.wait_for_end(), "EXIT=0")


if __name__ == "__main__":
    unittest.main()
