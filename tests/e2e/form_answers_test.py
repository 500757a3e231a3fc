#!/usr/bin/env python3
"""Answers refused in the real terminal: a swell or reel seat that does not fit
the rod leaves the row's questions whole and says why on row 24 until the next
key; a character outside code page 850 (œ, €) is not taken and rings the bell.
Rows read from tmux; the bell counted on a pty.

  KALMOR_BINARY=build/kalmor python3 form_answers_test.py
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_screen import PtyProgram  # noqa: E402
from terminal_test import Terminal, pass_introduction  # noqa: E402

ROW_21 = "║   Longueur du SWELL .....: 0          Longueur poignée .: 0                  ║"
ROW_22 = "║   Long. porte moulinet ..: 0          SWELL mIni/mAxi ..:                    ║"
BELL = b"\x07"


def framed(text=""):
    return "║" + text.ljust(78) + "║"


class FormAnswersTest(unittest.TestCase):
    def open_form(self, t, escape=b"\x1bOP"):
        for menu in ("MENU PARAMETRES DE LA CANNE.", "Introduction des parametres de la canne."):
            t.keys(escape if isinstance(t, PtyProgram) else "F1")
            t.wait_until_shown(menu)

    def test_a_refused_swell_or_reel_seat_keeps_the_questions_and_says_why(self):
        t = Terminal()
        self.addCleanup(t.close)
        pass_introduction(t)
        self.open_form(t)
        t.keys("x", "Enter", "100", "Enter", *["Enter"] * 11, "200", "Enter")
        t.wait_for_text(24, 5, "Le SWELL doit tenir dans la canne (100 cm).")
        self.assertEqual(t.row(21), ROW_21, t.dump())
        self.assertEqual(t.row(24), framed("   Le SWELL doit tenir dans la canne (100 cm)."))
        t.keys("6")  # the next key clears the reason
        t.wait_for_text(24, 1, framed())
        self.assertEqual(t.text(21, 29, 9), " 0     6 ")
        t.keys("0", "Enter", "Enter")  # a swell of 60, the handle kept
        t.keys("41 cm pour le porte moulinet du bas", "Enter")
        t.wait_for_text(24, 5, "SWELL, poignée et porte moulinet doivent tenir dans la canne (100 cm).")
        self.assertEqual(t.row(22), ROW_22, t.dump())
        self.assertEqual(t.row(21), ROW_21.replace(": 0 ", ": 60", 1), t.dump())

    def test_a_character_outside_code_page_850_is_not_taken(self):
        t = Terminal()
        self.addCleanup(t.close)
        pass_introduction(t)
        self.open_form(t)
        for text in ("c", "œ", "ur", "€", "s"):
            t.tmux("send-keys", "-t", "k", "-l", text)
        t.keys("Enter")
        t.wait_for_text(4, 3, "curs ")
        self.assertEqual(t.row(5), framed())

    def test_the_bell_rings_for_each_character_outside_code_page_850(self):
        t = PtyProgram(term="xterm", lang="C.UTF-8")
        self.addCleanup(t.close)
        pass_introduction(t)
        self.open_form(t)
        before = t.output.count(BELL)
        t.keys("cœur€é".encode(), b"\r")
        t.wait_for(lambda s: s.row(4)[2:7] == "curé ", "the name")
        self.assertEqual(t.output.count(BELL) - before, 2)


if __name__ == "__main__":
    unittest.main()
