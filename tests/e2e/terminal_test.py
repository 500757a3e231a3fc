#!/usr/bin/env python3
"""End-to-end tests of the program in a real terminal (tmux).

Run one test:  KALMOR_BINARY=build/kalmor python3 terminal_test.py TerminalTest.test_main_menu
"""
import os
import shlex
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

import locales

BINARY = os.path.abspath(os.environ.get("KALMOR_BINARY", "build/kalmor"))
KEY_DRIVER = os.path.abspath(os.environ.get("KALMOR_KEY_DRIVER", "build/tests/e2e/kalmor_key_driver"))
INTRODUCTION_ROW_7 = "║      Ce programme  a été  réalisé à  partir de la  méthode de  calcul  des   ║"
FRAME_TOP = "╔" + "═" * 78 + "╗"
MAIN_MENU_BOTTOM = "╚" + "═" * 63 + " KALMOR V 3.40 " + "╝"
PAUSE_BOTTOM = "╚" + "═" * 16 + " APPUYER SUR UNE TOUCHE POUR CONTINUER " + "═" * 8 + " KALMOR V 3.40 " + "╝"


def pass_introduction(terminal):
    """The keys that take the program through its two introduction pages to the
    main menu, each page waited for first. Any terminal of these scripts will do:
    it shows a text with wait_until_shown(text) and takes a key with press_space()."""
    for page in ("KALMOR V 3.40", "Il est important"):
        terminal.wait_until_shown(page)
        terminal.press_space()
    terminal.wait_until_shown("MENU PRINCIPAL.")


class Terminal:
    """The program started in a private tmux server, with its end recorded in files."""

    def __init__(self, width=80, height=25, lang="C.UTF-8", term="xterm-256color", binary=BINARY, wrapper="",
                 files=()):
        """wrapper: a command that starts the program in its own process (prlimit, env);
        files: paths copied into the program's directory before it starts."""
        self.dir = tempfile.mkdtemp(prefix="kalmor-e2e-")
        for path in files:
            shutil.copy(path, self.dir)
        self.socket = os.path.join(self.dir, "tmux.sock")
        with open(os.path.join(self.dir, "launch.sh"), "w") as f:
            f.write(f"echo $$ > pid\nexec {wrapper} \"{binary}\"\n")
        script = os.path.join(self.dir, "run.sh")
        with open(script, "w") as f:
            f.write(
                "unset LC_ALL LC_CTYPE LANGUAGE\n"
                f"export TERM={term} LANG={lang}\n"
                "trap true INT\n"
                "ulimit -c 0\n"  # the shell outlives Ctrl-C; the program gets the default action
                f"cd '{self.dir}'\n"
                "sh launch.sh 2> stderr.txt\n"
                "echo \"EXIT=$?\" > status\n"
                "stty -a > stty.txt\n"
                "echo PROGRAM-ENDED\n"
                "exec sleep 600\n")
        self.tmux("new-session", "-d", "-s", "k", "-x", str(width), "-y", str(height), "sh " + script)

    def tmux(self, *args):
        return subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null", *args],
                              check=True, capture_output=True, text=True).stdout

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], capture_output=True)
        shutil.rmtree(self.dir, ignore_errors=True)

    def keys(self, *keys):
        for key in keys:
            self.tmux("send-keys", "-t", "k", key)
            time.sleep(0.05)

    def keys_at_once(self, *keys):
        """Keys that reach the program in one piece, as when typed while it is busy."""
        self.tmux("send-keys", "-t", "k", *keys)

    def rows(self, attributes=False):
        args = ["capture-pane", "-p", "-t", "k"] + (["-e"] if attributes else [])
        return self.tmux(*args).split("\n")

    def row(self, number):
        rows = self.rows()
        return rows[number - 1].ljust(80) if number <= len(rows) else ""

    def text(self, row, column, length):
        return self.row(row)[column - 1:column - 1 + length]

    def dump(self):
        return "\n".join(f"{i + 1:3}|{r}" for i, r in enumerate(self.rows()))

    def wait_for(self, condition, what, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {what}; screen:\n{self.dump()}")

    def wait_for_text(self, row, column, text, timeout=5.0):
        self.wait_for(lambda: self.text(row, column, len(text)) == text,
                      f"{text!r} at row {row} column {column}", timeout)

    def wait_until_shown(self, text, timeout=5.0):
        self.wait_for(lambda: any(text in r for r in self.rows()), repr(text), timeout)

    def press_space(self):
        self.keys("Space")

    def file(self, name):
        path = os.path.join(self.dir, name)
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8") as f:
            return f.read()

    def wait_for_end(self, timeout=5.0):
        self.wait_for(lambda: self.file("stty.txt"), "the program to end", timeout)
        return self.file("status").strip()

    def pid(self):
        self.wait_for(lambda: self.file("pid"), "the program to start")
        return int(self.file("pid"))


class TerminalTest(unittest.TestCase):
    def start(self, **options):
        self.terminal = Terminal(**options)
        self.addCleanup(self.terminal.close)
        return self.terminal

    def assert_terminal_restored(self, t):
        modes = t.file("stty.txt").split()
        for mode in ("icanon", "echo", "isig", "icrnl", "opost"):
            self.assertIn(mode, modes, t.file("stty.txt"))
        # The program's screen is gone: the shell's line is shown, not the frame.
        t.wait_for(lambda: any("PROGRAM-ENDED" in r for r in t.rows()), "the shell's output")
        self.assertFalse(any("║" in r or "═" in r for r in t.rows()), t.dump())

    def test_introduction_pages(self):
        t = self.start()
        t.wait_for_text(4, 30, "KALMOR V 3.40")
        self.assertEqual(t.row(1), FRAME_TOP)
        self.assertEqual(t.row(3), "║        PROGRAMME DE CALCUL DE PROFIL DE CANNE A PECHE EN BAMBOU FENDU        ║")
        self.assertEqual(t.text(4, 39, 4), "3.40")
        self.assertEqual(t.row(7), INTRODUCTION_ROW_7)
        self.assertEqual(t.row(25), PAUSE_BOTTOM)
        t.keys("Space")
        t.wait_for_text(4, 2, "      Il est important de noter toutefois quelques  différences par rapport")
        self.assertEqual(t.text(5, 1, 40), "║  à la méthode originale de GARRISON : ")

    def test_main_menu(self):
        t = self.start()
        pass_introduction(t)
        self.assertEqual(t.row(1), FRAME_TOP)
        self.assertEqual(t.text(7, 20, 28), "[Esc]  Quitter le programme.")
        self.assertEqual(t.text(9, 20, 27), "F1  Paramètres de la canne.")
        self.assertEqual(t.text(12, 20, 20), "F4  Fichier cannes. ")
        for row in range(2, 25):
            self.assertEqual(t.text(row, 1, 1) + t.text(row, 80, 1), "║║", f"row {row}\n{t.dump()}")
        self.assertEqual(t.row(25), MAIN_MENU_BOTTOM)
        self.assertEqual(t.text(25, 65, 15), " KALMOR V 3.40 ")

    def test_function_keys_reach_the_error_screen(self):
        t = self.start()
        pass_introduction(t)
        t.keys("F2")
        t.wait_for_text(5, 20, "MENU COURBE DE CONTRAINTES.")
        t.keys("F5")
        t.wait_for_text(11, 5, "Erreur PROGRAMME n° :  1")
        self.assertEqual(t.text(13, 5, 41), "La longueur de la canne est égale à zéro.")
        self.assertEqual(t.row(25), PAUSE_BOTTOM)
        t.keys("Enter")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")

    def test_reverse_video_marks_the_field_being_answered(self):
        t = self.start()
        pass_introduction(t)
        t.keys("F1")
        t.wait_for_text(5, 20, "MENU PARAMETRES DE LA CANNE.")
        t.keys("F1")
        t.wait_for(lambda: "\x1b[7m" in "\n".join(t.rows(attributes=True)), "reverse video")

    def test_keys_without_a_menu_entry_leave_the_menu_waiting(self):
        t = self.start()
        pass_introduction(t)
        t.keys("Home", "End", "PPage", "NPage", "Up", "Down", "Left", "Right", "IC", "DC", "F6", "F10",
               "M-a", "5", "a", "Enter", "BSpace", "Tab")
        time.sleep(0.3)
        self.assertEqual(t.text(5, 20, 15), "MENU PRINCIPAL.")
        self.assertIsNone(t.file("status"))
        t.keys("1")  # a digit selects like its F-key
        t.wait_for_text(5, 20, "MENU PARAMETRES DE LA CANNE.")

    def test_escape_answers_at_once(self):
        t = self.start()
        pass_introduction(t)
        t.keys("F3")
        t.wait_for_text(5, 20, "MENU PROFIL.")
        started = time.monotonic()
        t.keys("Escape")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")
        self.assertLess(time.monotonic() - started, 0.5)

    def test_keys_typed_ahead_after_escape_are_kept(self):
        t = self.start()
        pass_introduction(t)
        t.keys_at_once("F3", "Escape", "F4")
        t.wait_for_text(5, 20, "MENU FICHIER ET IMPRIMER.")
        t.keys_at_once("Escape", "Escape")
        self.assertEqual(t.wait_for_end(), "EXIT=0")

    def test_a_key_typed_right_behind_escape_is_kept_in_an_answer(self):
        t = self.start()
        pass_introduction(t)
        t.keys("F1")
        t.wait_for_text(5, 20, "MENU PARAMETRES DE LA CANNE.")
        t.keys("F1")
        t.wait_for_text(1, 20, "Introduction des parametres de la canne.")
        t.keys("Enter")  # the name
        t.wait_for_text(6, 60, " 0 ")
        t.keys_at_once("Escape", "250", "Enter")  # in one piece, as typed ahead
        t.wait_for_text(6, 60, " 250 ")
        t.keys_at_once("Escape", ".35", "Enter")  # the line weight
        t.wait_for_text(7, 60, " .35 ")

    def test_escape_ends_the_program_and_restores_the_terminal(self):
        t = self.start()
        pass_introduction(t)
        t.keys("Escape")
        self.assertEqual(t.wait_for_end(), "EXIT=0")
        self.assertEqual(t.file("stderr.txt"), "")
        self.assert_terminal_restored(t)

    def test_ctrl_c_and_the_other_control_keys_are_ordinary_keys(self):
        t = self.start()
        t.wait_for_text(4, 30, "KALMOR V 3.40")
        # While the program runs its terminal sends no signal and has no flow control.
        tty = t.tmux("display-message", "-p", "-t", "k", "#{pane_tty}").strip()
        modes = subprocess.run(["stty", "-F", tty, "-a"], capture_output=True, text=True, check=True).stdout.split()
        for mode in ("-isig", "-ixon"):
            self.assertIn(mode, modes)
        t.keys("C-c")  # every key ends a pause, these too
        t.wait_for_text(4, 2, "      Il est important")
        t.keys("C-z")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")
        for key in ("C-\\", "C-s", "C-q"):  # at the error screen's pause
            t.keys("F2")
            t.wait_for_text(5, 20, "MENU COURBE DE CONTRAINTES.")
            t.keys("F5")
            t.wait_for_text(11, 5, "Erreur PROGRAMME n° :  1")
            t.keys(key)
            t.wait_for_text(5, 20, "MENU PRINCIPAL.")
        t.keys("C-c", "C-\\", "C-s", "C-q")  # refused in a menu; the display is not stopped
        t.keys("F1")
        t.wait_for_text(5, 20, "MENU PARAMETRES DE LA CANNE.")
        self.assertIsNone(t.file("status"))
        t.keys("Escape")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")
        t.keys("Escape")
        self.assertEqual(t.wait_for_end(), "EXIT=0")
        self.assert_terminal_restored(t)

    def test_termination_and_crash_signals_restore_the_terminal(self):
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGSEGV, signal.SIGABRT):
            with self.subTest(signal=number):
                t = Terminal()
                try:
                    t.wait_for_text(4, 30, "KALMOR V 3.40")
                    os.kill(t.pid(), number)
                    self.assertEqual(t.wait_for_end(), f"EXIT={128 + number}")
                    self.assert_terminal_restored(t)
                finally:
                    t.close()

    def test_small_terminal_asks_to_be_enlarged(self):
        t = self.start(width=60, height=20)
        request = "Agrandissez la fenêtre du terminal à 80 colonnes sur 25 lignes au moins"
        t.wait_for(lambda: request in " ".join(r.strip() for r in t.rows()), "the request to enlarge")
        t.keys("Space")  # not taken while the screen cannot be shown
        time.sleep(0.3)
        t.tmux("resize-window", "-t", "k", "-x", "80", "-y", "25")
        t.wait_for_text(4, 30, "KALMOR V 3.40")
        self.assertEqual(t.row(1), FRAME_TOP)
        self.assertEqual(t.row(25), PAUSE_BOTTOM)

    def test_resize_redraws_the_screen_at_the_top_left(self):
        t = self.start()
        pass_introduction(t)
        t.tmux("resize-window", "-t", "k", "-x", "100", "-y", "30")
        t.wait_for(lambda: len(t.rows()) >= 30, "the larger terminal")
        t.wait_for_text(5, 20, "MENU PRINCIPAL.")
        self.assertEqual(t.rows()[0].rstrip(), FRAME_TOP)
        self.assertEqual(t.rows()[24].rstrip(), MAIN_MENU_BOTTOM)
        self.assertTrue(all(r.strip() == "" for r in t.rows()[25:30]), t.dump())

    def test_every_locale_writes_the_accented_text(self):
        # Not UTF-8, or not installed: the terminal's characters are written through C.UTF-8.
        for what, variables in (("no locale variable at all", ""),
                                ("a locale that is not installed", "LANG=fr_FR.UTF-8"),
                                ("the C locale", "LC_ALL=C"),
                                ("a character type that is not installed", "LANG=C.UTF-8 LC_CTYPE=fr_FR.UTF-8")):
            with self.subTest(what):
                if "fr_FR" in variables and locales.installed("fr_FR.UTF-8"):
                    self.skipTest("fr_FR.UTF-8 is installed on this machine")
                t = self.start(wrapper="env -i TERM=xterm-256color " + variables)
                t.wait_for_text(4, 30, "KALMOR V 3.40")
                self.assertEqual(t.row(1), FRAME_TOP)
                self.assertEqual(t.row(7), INTRODUCTION_ROW_7)
                t.keys("Space")
                t.wait_for_text(5, 1, "║  à la méthode originale de GARRISON : ")
                t.keys("Space")
                t.wait_for_text(9, 20, "F1  Paramètres de la canne.")
                t.keys("Escape")
                self.assertEqual(t.wait_for_end(), "EXIT=0")
                self.assertEqual(t.file("stderr.txt"), "")

    def test_graphics_impossible_without_sixel_or_unicode(self):
        if locales.without_any_locale() is None:
            self.skipTest("no private mount namespace to hide the locales in")
        t = self.start(lang="C", wrapper=shlex.join(locales.without_any_locale()))
        self.assertEqual(t.wait_for_end(), "EXIT=1")
        self.assertIn("ce terminal ne peut afficher ni graphiques sixel ni caractères Unicode", t.file("stderr.txt"))
        # What to install, since no variable can help there.
        self.assertIn("aucune locale UTF-8 : installez le paquet locales", t.file("stderr.txt"))
        self.assertIn("un terminal qui affiche le sixel", t.file("stderr.txt"))
        self.assert_terminal_restored(t)

    def test_unknown_terminal_type(self):
        t = self.start(term="no-such-terminal")
        self.assertEqual(t.wait_for_end(), "EXIT=1")
        self.assertIn("le type de terminal « no-such-terminal » est inconnu", t.file("stderr.txt"))

    def test_without_a_terminal(self):
        result = subprocess.run([BINARY], stdin=subprocess.DEVNULL, capture_output=True, timeout=10)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("doit être lancé dans un terminal", result.stderr.decode())

    def test_arguments_are_refused(self):
        result = subprocess.run([BINARY, "x"], capture_output=True, timeout=10)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("ne prend aucun argument", result.stderr.decode())


class KeyboardTest(unittest.TestCase):
    """The key texts of the old keyboard, as the real console's poll returns them
    for what tmux sends under several terminal descriptions."""

    KEYS = [("F1", "00 3B"), ("F2", "00 3C"), ("F3", "00 3D"), ("F4", "00 3E"), ("F5", "00 3F"),
            ("F6", "00 40"), ("F7", "00 41"), ("F8", "00 42"), ("F9", "00 43"), ("F10", "00 44"),
            ("Home", "00 47"), ("Up", "00 48"), ("PPage", "00 49"), ("Left", "00 4B"), ("Right", "00 4D"),
            ("End", "00 4F"), ("Down", "00 50"), ("NPage", "00 51"), ("IC", "00 52"), ("DC", "00 53"),
            ("BSpace", "08"), ("C-h", "08"), ("Enter", "0D"), ("Tab", "09"), ("Escape", "1B"), ("0", "30"),
            # No signal and no flow control behind these: keys like the others.
            ("C-c", "03"), ("C-\\", "1C"), ("C-z", "1A"), ("C-s", "13"), ("C-q", "11"),
            # Keys without a use in the program: F11 and F12 have their scan codes,
            # Alt with a key is Esc and that key, an unknown sequence is NUL and 0.
            ("F11", "00 85"), ("F12", "00 86"), ("M-a", "1B 61"), ("M-2", "1B 32"), ("S-F1", "00 00")]
    # Accented letters typed in a UTF-8 terminal reach the program in code page 850.
    TYPED = [("é", "82"), ("à", "85"), ("ç", "87"), ("ù", "97"), ("É", "90"), ("°", "F8"), ("ê", "88")]

    def check_keys_and_accented_letters(self, term):
        t = Terminal(term=term, binary=KEY_DRIVER)
        self.addCleanup(t.close)
        t.wait_for_text(25, 1, "READY")
        for key, expected in self.KEYS:
            t.keys(key)
            t.wait_for(lambda: t.row(25).strip() == expected, f"{key} as {expected} ({term})")
            t.tmux("send-keys", "-t", "k", "-l", "x")  # a plain key between two alike
            t.wait_for(lambda: t.row(25).strip() == "78", f"x after {key}")
        for letter, expected in self.TYPED:
            t.tmux("send-keys", "-t", "k", "-l", letter)
            t.wait_for(lambda: t.row(25).strip() == expected, f"{letter} as {expected} ({term})")
        t.keys("C-d")
        self.assertEqual(t.wait_for_end(), "EXIT=0")
        # ncurses' own handlers (suspend, resize) are gone with its screen: a
        # Ctrl-Z now would stop the program as the shell expects.
        t.wait_until_shown("handled after leaving:")
        self.assertIn("handled after leaving: (none else)", "\n".join(t.rows()))

    def test_keys_and_accented_letters_under_xterm_256color(self):
        self.check_keys_and_accented_letters("xterm-256color")

    def test_keys_and_accented_letters_under_tmux_256color(self):
        self.check_keys_and_accented_letters("tmux-256color")

    def test_keys_and_accented_letters_under_screen(self):
        self.check_keys_and_accented_letters("screen")

if __name__ == "__main__":
    unittest.main()
