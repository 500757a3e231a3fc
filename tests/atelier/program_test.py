#!/usr/bin/env python3
"""kalmor-atelier as a program: what it prints at start, a port taken, a port
chosen, another address, a folder that is not one, and Ctrl-C.

Environment: KALMOR_ATELIER (the binary), KALMOR_FIXTURES.
"""
import os
import pathlib
import re
import signal
import socket
import subprocess
import tempfile
import unittest
import urllib.request

ATELIER = os.environ["KALMOR_ATELIER"]
FIXTURES = pathlib.Path(os.environ["KALMOR_FIXTURES"])
ADDRESS = re.compile(r"^Ouvrez : (http://127\.0\.0\.1:(\d+)/\?cle=([0-9a-f]{64}))$", re.M)


def start(*arguments, folder=None):
    return subprocess.Popen([ATELIER, *arguments], cwd=folder or FIXTURES, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


def first_lines(process, count):
    return "".join(process.stdout.readline() for _ in range(count))


class AtelierProgram(unittest.TestCase):
    def test_port_zero_prints_the_address_with_a_fresh_key_and_ctrl_c_ends_cleanly(self):
        keys = set()
        for _ in range(2):
            process = start("--port", "0")
            head = first_lines(process, 3)
            found = ADDRESS.search(head)
            self.assertIsNotNone(found, head)
            self.assertIn("Ctrl-C pour arrêter.", head)
            keys.add(found.group(3))
            # The address gives the key's cookie, and with it the page.
            browser = urllib.request.build_opener(urllib.request.HTTPCookieProcessor())
            with browser.open(found.group(1)) as answer:
                self.assertEqual(answer.status, 200)
                self.assertIn("Atelier KALMOR V", answer.read().decode())
            process.send_signal(signal.SIGINT)
            out, err = process.communicate(timeout=10)
            self.assertEqual(process.returncode, 0, err)
            self.assertEqual(out, "Atelier arrêté.\n")
            self.assertEqual(err, "")
        self.assertEqual(len(keys), 2)

    def test_a_port_taken_is_said_in_french(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = taken.getsockname()[1]
            process = start("--port", str(port))
            out, err = process.communicate(timeout=10)
        self.assertEqual(process.returncode, 3)
        self.assertEqual(out, "")
        self.assertIn(f"le port {port} est déjà pris", err)
        self.assertIn("--port 0", err)

    def test_another_address_is_warned_of(self):
        process = start("--port", "0", "--listen", "127.0.0.2")
        head = first_lines(process, 3)
        self.assertIn("http://127.0.0.2:", head)
        process.send_signal(signal.SIGTERM)
        out, err = process.communicate(timeout=10)
        self.assertEqual(process.returncode, 0)
        self.assertIn("Attention : kalmor-atelier écoute sur 127.0.0.2", err)

    def test_usage_errors(self):
        with tempfile.NamedTemporaryFile() as not_a_folder:
            for arguments, said in ((["--port", "70000"], "Port invalide : 70000"),
                                    (["--port"], "--port attend une valeur."),
                                    (["--bruit"], "Option inconnue : --bruit"),
                                    ([not_a_folder.name], "n'est pas un dossier"),
                                    ([".", "autre"], "Un seul dossier")):
                process = start(*arguments)
                out, err = process.communicate(timeout=10)
                self.assertEqual(process.returncode, 2, arguments)
                self.assertIn(said, err)
                self.assertEqual(out, "")


if __name__ == "__main__":
    unittest.main()
