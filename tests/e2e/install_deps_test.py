#!/usr/bin/env python3
"""Tests of scripts/install-deps.sh against stand-ins for apt-get, sudo, id and
dpkg-query on a PATH that holds nothing else but the few tools the script uses.

Run:  python3 install_deps_test.py
"""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "install-deps.sh")
TOOLS = ("bash", "env", "mktemp", "rm", "cat")
STANDARD_INPUT = b"y\n" * 64  # what a question waiting on the terminal would take

# The stand-ins write what they see into the work directory given as $STUBS.
DPKG_QUERY = """#!/bin/sh
# Status of the last argument: installed when listed in installed.txt.
for package; do :; done
while read -r name; do
  if [ "$name" = "$package" ]; then printf installed; exit 0; fi
done < "$STUBS/installed.txt"
echo "dpkg-query: no packages found matching $package" >&2
exit 1
"""
APT_GET = """#!/bin/sh
{
  printf 'call'
  printf ' %s' "$@"
  printf '\\n'
  echo "frontend=${DEBIAN_FRONTEND-unset}"
  echo "stdin=$(/usr/bin/readlink /proc/self/fd/0)"
  if read -r answer; then echo "read=$answer"; fi
} >> "$STUBS/apt-get.log"
echo "Reading package lists... Done"
echo "W: apt-get speaking on its error output" >&2
if [ -e "$STUBS/apt-get-fails" ]; then
  echo "E: Unable to locate package libsixel-dev" >&2
  exit 100
fi
"""
# Like sudo with its default env_reset: the command gets a new environment;
# -v validates the user, refused when $STUBS/sudo-refuses exists.
SUDO = """#!/bin/sh
printf 'sudo' >> "$STUBS/sudo.log"
printf ' %s' "$@" >> "$STUBS/sudo.log"
printf '\\n' >> "$STUBS/sudo.log"
if [ "$1" = -v ]; then
  if [ -e "$STUBS/sudo-refuses" ]; then
    echo "user is not in the sudoers file." >&2
    exit 1
  fi
  exit 0
fi
exec /usr/bin/env -i PATH="$PATH" STUBS="$STUBS" "$@"
"""
# The command printed for root, which the script itself runs.
ROOT_COMMAND = ("  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get -q -y -o Dpkg::Options::=--force-confdef "
                "-o Dpkg::Options::=--force-confold install --no-install-recommends ")
ID = """#!/bin/sh
[ "$1" = -u ] && echo "$FAKE_UID"
"""


class InstallDepsTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="kalmor-install-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.bin = os.path.join(self.work, "bin")
        os.makedirs(self.bin)
        for tool in TOOLS:
            os.symlink(shutil.which(tool), os.path.join(self.bin, tool))
        for name, text in (("dpkg-query", DPKG_QUERY), ("apt-get", APT_GET), ("id", ID)):
            self.stub(name, text)
        self.set_installed([])

    def stub(self, name, text):
        path = os.path.join(self.bin, name)
        with open(path, "w") as f:
            f.write(text)
        os.chmod(path, 0o755)

    def set_installed(self, packages):
        with open(os.path.join(self.work, "installed.txt"), "w") as f:
            f.write("".join(p + "\n" for p in packages))

    def log(self, name):
        path = os.path.join(self.work, name)
        if not os.path.exists(path):
            return ""
        with open(path) as f:
            return f.read()

    def apt_calls(self):
        """Each apt-get call: (arguments, DEBIAN_FRONTEND, standard input, what it read)."""
        calls = []
        for line in self.log("apt-get.log").splitlines():
            if line.startswith("call"):
                calls.append({"args": line.split()[1:], "read": None})
            else:
                key, _, value = line.partition("=")
                calls[-1][key] = value
        return calls

    def run_script(self, uid, *args):
        """The script with a standard input holding answers; returns (status, stdout, stderr, input left)."""
        read_end, write_end = os.pipe()
        os.write(write_end, STANDARD_INPUT)
        os.close(write_end)
        env = {"PATH": self.bin, "STUBS": self.work, "FAKE_UID": str(uid)}
        try:
            result = subprocess.run(["/usr/bin/env", "bash", SCRIPT, *args], stdin=read_end, env=env,
                                    capture_output=True, text=True, timeout=30)
            os.set_blocking(read_end, False)
            try:
                left = os.read(read_end, len(STANDARD_INPUT) + 1)
            except BlockingIOError:
                left = b""
        finally:
            os.close(read_end)
        return result.returncode, result.stdout, result.stderr, left

    def installed_by(self, calls):
        install = [c for c in calls if "install" in c["args"]]
        self.assertEqual(len(install), 1, calls)
        return install[0]["args"][install[0]["args"].index("--no-install-recommends") + 1:]

    def test_root_and_sudo_install_without_a_question(self):
        for who, uid, has_sudo in (("root", 0, False), ("root with sudo at hand", 0, True), ("user with sudo", 1000, True)):
            with self.subTest(who):
                for log in ("apt-get.log", "sudo.log"):
                    if os.path.exists(os.path.join(self.work, log)):
                        os.remove(os.path.join(self.work, log))
                if has_sudo:
                    self.stub("sudo", SUDO)
                self.set_installed(["cmake", "gzip"])
                status, out, err, left = self.run_script(uid, "run")
                self.assertEqual(status, 0, err)
                calls = self.apt_calls()
                self.assertEqual(len(calls), 2, calls)
                self.assertEqual(calls[0]["args"][-1], "update")
                self.assertIn("install", calls[1]["args"])
                for call in calls:
                    self.assertIn("-y", call["args"])
                    self.assertIn("Dpkg::Options::=--force-confold", call["args"])
                    self.assertEqual(call["frontend"], "noninteractive")
                    self.assertEqual(call["stdin"], "/dev/null")
                    self.assertIsNone(call["read"])
                installed = self.installed_by(calls)
                self.assertNotIn("cmake", installed)
                self.assertIn("libncurses-dev", installed)
                self.assertEqual(left, STANDARD_INPUT, "the script's standard input was read")
                # apt-get's own output is not shown when it succeeds.
                self.assertEqual(out, "Installing the missing Debian packages: " + " ".join(installed) + "\n")
                self.assertEqual(err, "")
                sudo = self.log("sudo.log").splitlines()
                if uid == 0:
                    self.assertEqual(sudo, [])
                else:
                    self.assertEqual(len(sudo), 3)
                    self.assertEqual(sudo[0], "sudo -v")
                    for line in sudo[1:]:
                        self.assertTrue(line.startswith("sudo env DEBIAN_FRONTEND=noninteractive apt-get "), line)

    def test_a_second_run_installs_nothing(self):
        self.stub("sudo", SUDO)
        status, _, err, _ = self.run_script(1000, "test")
        self.assertEqual(status, 0, err)
        everything = self.installed_by(self.apt_calls())
        os.remove(os.path.join(self.work, "apt-get.log"))
        self.set_installed(everything)
        self.assertEqual(self.run_script(1000, "test")[:3], (0, "", ""))
        self.assertEqual(self.apt_calls(), [])
        self.assertEqual(self.log("sudo.log").count("\n"), 3, "sudo is asked only by the first run")

    def packages_for(self, choice):
        status, _, err, _ = self.run_script(0, choice)
        self.assertEqual(status, 0, err)
        packages = self.installed_by(self.apt_calls())
        os.remove(os.path.join(self.work, "apt-get.log"))
        return packages

    def test_running_needs_fewer_packages_than_the_tests(self):
        to_run, to_package, to_test = (self.packages_for(choice) for choice in ("run", "package", "test"))
        self.assertEqual(to_package, to_run + ["file"])
        self.assertEqual(to_test[:len(to_package)], to_package)
        for package in ("build-essential", "cmake", "libncurses-dev", "libsixel-dev", "libpng-dev", "cups-client"):
            self.assertIn(package, to_run)
        for package in ("libgtest-dev", "tmux", "cups-daemon", "clang", "libclang-rt-dev", "llvm", "python3"):
            self.assertNotIn(package, to_run)
            self.assertIn(package, to_test)
        # Names that a compiler upgrade does not remove (libclang-rt-dev, not libclang-rt-14-dev).
        self.assertEqual([p for p in to_test if re.search(r"-[0-9]+(-|$)", p)], [])

    def test_without_root_or_sudo_the_packages_are_named(self):
        self.set_installed(["cmake"])
        status, out, err, left = self.run_script(1000, "run")
        self.assertEqual(status, 1)
        self.assertEqual(self.apt_calls(), [])
        self.assertEqual(out, "")
        names = err.splitlines()[0].removeprefix("These Debian packages are missing: ").split()
        self.assertIn("libncurses-dev", names)
        self.assertNotIn("cmake", names)
        self.assertIn(ROOT_COMMAND + " ".join(names), err.splitlines())
        self.assertIn("as root", err)
        self.assertEqual(left, STANDARD_INPUT)

    def test_the_command_printed_for_root_is_the_one_the_script_runs(self):
        self.set_installed(["cmake"])
        printed = self.run_script(1000, "run")[2]
        command = next(line for line in printed.splitlines() if line.startswith(ROOT_COMMAND))
        status, _, err, _ = self.run_script(0, "run")
        self.assertEqual(status, 0, err)
        update, install = self.apt_calls()
        ran = "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get " + " ".join(install["args"])
        self.assertEqual(ran, command)
        self.assertEqual(update["args"][-1], "update")

    def test_a_refusal_of_sudo_is_told_with_the_command_for_root(self):
        self.stub("sudo", SUDO)
        with open(os.path.join(self.work, "sudo-refuses"), "w"):
            pass
        self.set_installed(["cmake"])
        status, out, err, _ = self.run_script(1000, "run")
        self.assertEqual(status, 1)
        self.assertEqual(out, "")
        self.assertEqual(self.apt_calls(), [])
        self.assertEqual(self.log("sudo.log"), "sudo -v\n")
        self.assertIn("user is not in the sudoers file.", err)
        self.assertIn("sudo refused to run apt-get for this user", err)
        self.assertTrue(any(line.startswith(ROOT_COMMAND + "build-essential ") for line in err.splitlines()), err)

    def test_a_failing_apt_get_is_shown(self):
        self.stub("sudo", SUDO)
        with open(os.path.join(self.work, "apt-get-fails"), "w"):
            pass
        status, out, err, _ = self.run_script(1000, "run")
        self.assertEqual(status, 1)
        self.assertTrue(out.startswith("Installing the missing Debian packages: "), out)
        self.assertIn("E: Unable to locate package libsixel-dev", err)
        self.assertIn("Reading package lists... Done", err)
        self.assertIn("libncurses-dev", err.splitlines()[-1])
        self.assertEqual(len(self.apt_calls()), 1, "nothing is installed after a failed update")

    def test_an_unknown_choice_is_refused(self):
        status, _, err, _ = self.run_script(0, "everything")
        self.assertEqual(status, 2)
        self.assertIn("usage:", err)
        self.assertEqual(self.apt_calls(), [])


if __name__ == "__main__":
    unittest.main()
