#!/usr/bin/env python3
"""Every command of the README, run as it is written, from a clean clone of this
repository: scripts/run.sh first, on a pseudo-terminal (it installs what is
missing and builds everything; the program it starts then shows its
introduction and is left with Esc), then each ```sh and ```console block from
the clone's root (a cd holds until the end of its block), the output of a
console block compared line for line with the README's ("..." stands for lines
left out, "…" for the rest of a line). A command still running once its output
is all there (a server) is then ended with Ctrl-C.

Not run as written: scripts/test.sh, of which this test is one step; the
package's installation, which apt-get only simulates (-s), so that the machine
is left as it was; sudo, left out when this runs as root. Besides, `cmake
--install build` runs into a staging directory, and as a user without the right
to write in /usr/local it must stop before its first file and say why.

  tests/readme/readme_commands_test.py [SOURCE]    (the repository by default)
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
import sys
import tempfile
import termios
import time
import unittest

SOURCE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
BLOCK = re.compile(r"^```(sh|console)\n(.*?)^```", re.M | re.S)
NOT_RUN = ("scripts/test.sh", "scripts/run.sh")
BUILD_TIMEOUT = 3600
SERVER_QUIET = 30  # seconds without output after which a command still running is stopped


def readme_blocks(path):
    with open(path) as f:
        return [(kind, body.splitlines()) for kind, body in BLOCK.findall(f.read())]


def commands_of(kind, lines):
    """(command, expected output lines or None) for each command of a block."""
    if kind == "sh":
        return [(line.split("  #")[0].strip(), None) for line in lines if line.strip()]
    commands = []
    for line in lines:
        if line.startswith("$ "):
            commands.append((line[2:], []))
        else:
            commands[-1][1].append(line)
    return commands


def same_line(expected, shown):
    if expected.endswith("…"):
        return shown.startswith(expected[:-1])
    return shown == expected


def matches(expected, shown):
    """Whether the shown lines are the expected ones, "..." standing for any lines."""
    if not expected:
        return not shown
    if expected[0] == "...":
        return any(matches(expected[1:], shown[i:]) for i in range(len(shown) + 1))
    return bool(shown) and same_line(expected[0], shown[0]) and matches(expected[1:], shown[1:])


def run_command(command, directory, expected):
    """(exit status, output lines); a command still running once its expected
    output is all there is ended with Ctrl-C, as a server is."""
    process = subprocess.Popen(["bash", "-c", command], cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               start_new_session=True)
    output = b""
    deadline = time.monotonic() + BUILD_TIMEOUT
    quiet_since = time.monotonic()
    os.set_blocking(process.stdout.fileno(), False)
    stopped = None  # the output when a server was stopped
    while process.poll() is None and time.monotonic() < deadline:
        select.select([process.stdout], [], [], 0.2)
        chunk = process.stdout.read() or b""
        output += chunk
        if chunk:
            quiet_since = time.monotonic()
        waited_enough = expected and time.monotonic() - quiet_since > SERVER_QUIET
        if expected and (matches(expected, output.decode(errors="replace").splitlines()) or waited_enough):
            stopped = output
            os.killpg(process.pid, signal.SIGINT)
            break
    process.wait(timeout=60)
    output = stopped if stopped is not None else output + (process.stdout.read() or b"")
    errors = process.stderr.read().decode(errors="replace")
    process.stdout.close()
    process.stderr.close()
    return process.returncode, output.decode(errors="replace").splitlines(), errors


class ReadmeCommandsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="kalmor-readme-")
        cls.clone = os.path.join(cls.work, "kalmor")
        subprocess.run(["git", "clone", "-q", "--no-hardlinks", SOURCE, cls.clone], check=True)
        os.chmod(cls.work, 0o755)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def as_written(self, command):
        if os.geteuid() == 0 and command.startswith("sudo "):
            command = command[len("sudo "):]
        return command.replace("apt-get install ./", "apt-get install -s ./")

    def test_1_run_builds_everything_and_starts_the_program(self):
        pid, master = pty.fork()
        if pid == 0:
            os.chdir(self.clone)
            os.execvpe("scripts/run.sh", ["scripts/run.sh"], dict(os.environ, TERM="xterm", LANG="C.UTF-8"))
        fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        output = b""
        deadline = time.monotonic() + BUILD_TIMEOUT
        keys = [b" ", b" ", b"\x1b"]
        shown = [b"KALMOR V 3.40", b"Il est important", b"MENU PRINCIPAL."]
        while time.monotonic() < deadline:
            ready, _, _ = select.select([master], [], [], 1)
            if ready:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                output += chunk
                if b"\x1b[6n" in chunk:
                    os.write(master, b"\x1b[1;2R")
            if shown and shown[0] in output:
                shown.pop(0)
                time.sleep(0.2)
                os.write(master, keys.pop(0))
        _, status = os.waitpid(pid, 0)
        os.close(master)
        self.assertEqual(shown, [], output[-2000:].decode(errors="replace"))
        self.assertEqual(os.waitstatus_to_exitcode(status), 0)
        for built in ("build/kalmor", "build/tools/kalmor-calc", "build/docs/kalmor.1.gz", "build/docs/kalmor-calc.1.gz"):
            self.assertTrue(os.path.exists(os.path.join(self.clone, built)), built)

    def test_2_every_block_of_the_readme(self):
        # The README's own outputs in /tmp, which convert never writes over.
        for name in ("SEPT6-5.KLR", "ESSAI2.klr"):
            if os.path.exists(os.path.join("/tmp", name)):
                os.remove(os.path.join("/tmp", name))
        for kind, lines in readme_blocks(os.path.join(self.clone, "README.md")):
            directory = self.clone
            for command, expected in commands_of(kind, lines):
                if command in NOT_RUN:
                    continue
                with self.subTest(command=command):
                    if command.startswith("cd "):
                        directory = os.path.normpath(os.path.join(directory, command[3:].strip()))
                        continue
                    status, shown, errors = run_command(self.as_written(command), directory, expected)
                    if expected is not None:
                        self.assertTrue(matches(expected, shown), "\n".join(shown) + errors)
                    # A server ended with Ctrl-C ends as it should on Ctrl-C.
                    self.assertIn(status, (0, -signal.SIGINT, 130), "\n".join(shown[-20:]) + errors[-2000:])

    def test_3_install_as_root_or_say_what_it_needs(self):
        staging = os.path.join(self.work, "staging")
        installed = subprocess.run(["cmake", "--install", "build"], cwd=self.clone, capture_output=True, text=True,
                                   env=dict(os.environ, DESTDIR=staging))
        self.assertEqual(installed.returncode, 0, installed.stderr)
        for path in ("bin/kalmor", "bin/kalmor-calc", "share/man/man1/kalmor.1.gz", "share/man/man1/kalmor-calc.1.gz",
                     "share/doc/kalmor/examples/ESSAI.KLR"):
            self.assertTrue(os.path.exists(os.path.join(staging, "usr/local", path)), path)
        if os.geteuid() != 0:
            self.skipTest("the refusal is tried as root, dropping to a user without rights")
        locked = os.path.join(self.work, "locked")
        os.makedirs(locked, mode=0o755)
        user = subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "cmake", "--install",
                               "build", "--prefix", os.path.join(locked, "usr")], cwd=self.clone,
                              capture_output=True, text=True)
        self.assertNotEqual(user.returncode, 0)
        said = " ".join(user.stderr.split())  # as CMake wraps it
        self.assertIn("needs the right to write in " + locked, said)
        self.assertIn("sudo cmake --install build", said)
        self.assertEqual(os.listdir(locked), [], "nothing is half installed")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
