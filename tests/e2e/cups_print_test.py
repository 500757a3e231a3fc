#!/usr/bin/env python3
"""End-to-end tests of printing through CUPS with a private cupsd.

  cups_print_test.py DRIVER service   prints to a private cupsd queue writing a file (77: no cupsd)
  cups_print_test.py DRIVER failures  lp missing, hanging or without a print service
DRIVER is kalmor_print_driver (prints "printed" or "error N").
"""
import os
import pwd
import shutil
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77
CP850_SHEET = ("KALMOR V 3.40\r\n\r\n".encode()
               + "Densité du bambou    : .73 g/cm3\r\n".encode("cp850")
               + b"x" * 85 + b"\r\n"
               + "╔═╗\r\n".encode("cp850")
               + b"\r\n\x1b\x0c\r\n")
EXPECTED_TEXT = ("KALMOR V 3.40\n\nDensité du bambou    : .73 g/cm3\n"
                 + "x" * 80 + "\n" + "x" * 5 + "\n╔═╗\n\n\f").encode()

failures = []


def check(condition, message):
    print(("ok   " if condition else "FAIL ") + message)
    if not condition:
        failures.append(message)


def system_tool(name):
    """A CUPS tool found where Debian installs it (/usr/sbin) even when that is not on the PATH."""
    return shutil.which(name, path=os.pathsep.join([os.environ.get("PATH", ""), "/usr/sbin", "/sbin"]))


def run_driver(driver, sheet_path, env, timeout_ms=None):
    args = [driver, sheet_path] + ([str(timeout_ms)] if timeout_ms else [])
    result = subprocess.run(args, env=env, capture_output=True, text=True, timeout=60)
    return result.stdout.strip() or result.stderr.strip()


class PrivateCups:
    def __init__(self, root):
        self.root = root
        self.socket = os.path.join(root, "cups.sock")
        for name in ("etc", "spool", "cache", "state", "tmp", "log"):
            os.makedirs(os.path.join(root, name))
        self.out_dir = os.path.join(root, "out")
        os.makedirs(self.out_dir)
        os.chmod(self.out_dir, 0o777)
        self.out_file = os.path.join(self.out_dir, "out.txt")
        user = "lp" if os.geteuid() == 0 else pwd.getpwuid(os.geteuid()).pw_name
        with open(os.path.join(root, "cupsd.conf"), "w") as f:
            f.write(f"Listen {self.socket}\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                    "DefaultAuthType None\n"
                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n</Policy>\n")
        with open(os.path.join(root, "cups-files.conf"), "w") as f:
            f.write(f"User {user}\n"
                    f"ServerRoot {root}/etc\nRequestRoot {root}/spool\nCacheDir {root}/cache\n"
                    f"StateDir {root}/state\nTempDir {root}/tmp\n"
                    f"ErrorLog {root}/log/error_log\nAccessLog {root}/log/access_log\nPageLog {root}/log/page_log\n"
                    "FileDevice Yes\n")
        self.env = dict(os.environ, CUPS_SERVER=self.socket, LC_ALL="C")
        self.process = None

    def start(self):
        cupsd = system_tool("cupsd")
        if cupsd is None:
            return "cupsd is not installed"
        self.process = subprocess.Popen(
            [cupsd, "-f", "-c", os.path.join(self.root, "cupsd.conf"), "-s", os.path.join(self.root, "cups-files.conf")],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                return "cupsd ended at once: " + self.process.stderr.read().decode(errors="replace")
            if os.path.exists(self.socket):
                try:
                    with socket.socket(socket.AF_UNIX) as probe:
                        probe.connect(self.socket)
                    return None
                except OSError:
                    pass
            time.sleep(0.1)
        return "cupsd did not open its socket"

    def text_ppd(self):
        """A queue description that hands text on unchanged (gziptoany only copies it)."""
        path = os.path.join(self.root, "text.ppd")
        with open(path, "w") as f:
            f.write('*PPD-Adobe: "4.3"\n*FormatVersion: "4.3"\n*FileVersion: "1.0"\n*LanguageVersion: English\n'
                    '*LanguageEncoding: ISOLatin1\n*PCFileName: "KALMOR.PPD"\n*Manufacturer: "KALMOR"\n'
                    '*Product: "(Text)"\n*ModelName: "KALMOR text"\n*ShortNickName: "KALMOR text"\n'
                    '*NickName: "KALMOR text"\n*PSVersion: "(3010.000) 0"\n*LanguageLevel: "3"\n'
                    '*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: "1"\n'
                    '*cupsFilter: "text/plain 0 gziptoany"\n')
        return path

    def admin(self, tool, *args):
        return subprocess.run([system_tool(tool) or tool, *args], env=self.env, capture_output=True, text=True,
                              timeout=30)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def error_log(self):
        path = os.path.join(self.root, "log", "error_log")
        return open(path, errors="replace").read() if os.path.exists(path) else ""


def wait_for_file(path, size, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if os.path.exists(path) and os.path.getsize(path) >= size:
            time.sleep(0.2)
            return
        time.sleep(0.1)


def test_service(driver, work):
    sheet = os.path.join(work, "sheet.bin")
    with open(sheet, "wb") as f:
        f.write(CP850_SHEET)
    cups = PrivateCups(os.path.join(work, "cups"))
    problem = cups.start()
    if problem:
        print("SKIP: a private cupsd cannot be started here: " + problem)
        return SKIP
    try:
        check(run_driver(driver, sheet, cups.env) == "error 68", "no default destination gives run-time error 68")

        with open(cups.out_file, "wb"):
            pass
        os.chmod(cups.out_file, 0o666)
        added = cups.admin("lpadmin", "-p", "kalmortest", "-E", "-v", "file://" + cups.out_file, "-P", cups.text_ppd())
        check(added.returncode == 0, "a text queue is added: " + added.stderr.strip())
        made_default = cups.admin("lpadmin", "-d", "kalmortest")
        check(made_default.returncode == 0, "the queue becomes the default: " + made_default.stderr.strip())

        check(run_driver(driver, sheet, cups.env) == "printed", "the sheet is accepted")
        wait_for_file(cups.out_file, len(EXPECTED_TEXT))
        with open(cups.out_file, "rb") as f:
            received = f.read()
        check(received == EXPECTED_TEXT, f"the queue receives the sheet as UTF-8 text: {received!r}")

        cups.admin("cupsreject", "kalmortest")
        check(run_driver(driver, sheet, cups.env) == "error 25", "a queue refusing jobs gives run-time error 25")
    finally:
        cups.stop()
        if failures:
            print(cups.error_log())
    return 1 if failures else 0


def fake_lp(directory, body):
    os.makedirs(directory)
    path = os.path.join(directory, "lp")
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body + "\n")
    os.chmod(path, 0o755)
    return directory


def wait_until_gone(pid, timeout=5):
    """True once the process has ended (gone, or a zombie no one has reaped yet)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            with open(f"/proc/{pid}/stat") as f:
                if f.read().rsplit(")", 1)[1].split()[0] == "Z":
                    return True
        except FileNotFoundError:
            return True
        time.sleep(0.05)
    return False


def test_failures(driver, work):
    sheet = os.path.join(work, "sheet.bin")
    with open(sheet, "wb") as f:
        f.write(CP850_SHEET)
    base = dict(os.environ)

    no_server = dict(base, CUPS_SERVER=os.path.join(work, "no-such.sock"))
    check(run_driver(driver, sheet, no_server) == "error 68", "no print service gives run-time error 68")

    empty = os.path.join(work, "empty")
    os.makedirs(empty)
    check(run_driver(driver, sheet, dict(base, PATH=empty)) == "error 68", "lp not found gives run-time error 68")

    hanging = fake_lp(os.path.join(work, "hanging"), "exec sleep 30")
    started = time.monotonic()
    outcome = run_driver(driver, sheet, dict(base, PATH=hanging + ":/usr/bin:/bin"), timeout_ms=500)
    check(outcome == "error 24", f"lp still running after the time-out gives run-time error 24 ({outcome})")
    check(time.monotonic() - started < 10, "the time-out ends the wait")

    # An lp that has started a helper of its own: the time-out ends them both.
    helper_pid = os.path.join(work, "helper.pid")
    spawning = fake_lp(os.path.join(work, "spawning"), f"sleep 30 & echo $! > '{helper_pid}'; wait")
    outcome = run_driver(driver, sheet, dict(base, PATH=spawning + ":/usr/bin:/bin"), timeout_ms=500)
    check(outcome == "error 24", f"lp and its helper still running after the time-out give error 24 ({outcome})")
    with open(helper_pid) as f:
        helper = int(f.read())
    check(wait_until_gone(helper), "the time-out ends what lp started as well")

    refusing = fake_lp(os.path.join(work, "refusing"), "cat > /dev/null; echo 'lp: Error - out of paper' >&2; exit 1")
    check(run_driver(driver, sheet, dict(base, PATH=refusing + ":/usr/bin:/bin")) == "error 25",
          "another lp failure gives run-time error 25")

    reading = os.path.join(work, "received.txt")
    accepting = fake_lp(os.path.join(work, "accepting"), f"[ \"$1\" = -s ] && [ $# -eq 1 ] && cat > '{reading}'")
    check(run_driver(driver, sheet, dict(base, PATH=accepting + ":/usr/bin:/bin")) == "printed",
          "lp is run as `lp -s` with the text on its input")
    with open(reading, "rb") as f:
        check(f.read() == EXPECTED_TEXT, "lp's input is the converted text")
    return 1 if failures else 0


def main():
    driver, mode = os.path.abspath(sys.argv[1]), sys.argv[2]
    work = tempfile.mkdtemp(prefix="kalmor-print-")
    os.chmod(work, 0o755)
    try:
        return test_service(driver, work) if mode == "service" else test_failures(driver, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
