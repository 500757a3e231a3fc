"""The program on a pseudo-terminal played by this script, and a small model of
the terminal's screen that reads back what the program wrote: enough of the
ECMA-48 and DEC sequences that ncurses sends to xterm, screen, tmux, linux,
vt100 and vt220 (cursor moves, erasing, repeat, the alternate screen, the DEC
line-drawing set through ESC ( 0 or SO) to give exact rows and the cursor.
"""
import fcntl
import os
import pty
import re
import select
import signal
import struct
import subprocess
import tempfile
import shutil
import termios
import time

BINARY = os.path.abspath(os.environ.get("KALMOR_BINARY", "build/kalmor"))
CURSOR_POSITION_QUERY = b"\x1b[6n"
DEVICE_ATTRIBUTES_QUERY = b"\x1b[c"
# The DEC special graphics set, as the line-drawing characters are drawn.
LINE_DRAWING = {"j": "┘", "k": "┐", "l": "┌", "m": "└", "n": "┼", "q": "─", "t": "├", "u": "┤", "v": "┴",
                "w": "┬", "x": "│", "a": "▒", "`": "◆", "~": "·", "o": "⎺", "s": "⎽", "0": "█"}
SEQUENCE = re.compile(r"\x1b\[([?>]?)([0-9;]*)([ -/]*)([@-~])|\x1b([()*+])(.)|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)"
                      r"|\x1bP.*?\x1b\\|\x1b([0-9A-Za-z=<>])", re.S)


class Screen:
    """rows x columns cells of text; feed() takes the decoded output."""

    def __init__(self, rows=25, columns=80, text=""):
        self.rows, self.columns = rows, columns
        self.main = [[" "] * columns for _ in range(rows)]
        self.cells = self.main
        self.y = self.x = 0
        self.saved = (0, 0)
        self.wrap_pending = False
        self.charsets = {"(": "B", ")": "B"}
        self.shifted = False
        self.last = " "
        self.alternate = False
        self.feed(text)

    def row(self, number):
        return "".join(self.cells[number - 1])

    def text(self):
        return "\n".join(self.row(r + 1).rstrip() for r in range(self.rows)).rstrip("\n")

    def put(self, char):
        if self.wrap_pending:
            self.x = 0
            self.line_feed()
            self.wrap_pending = False
        if self.charsets[")" if self.shifted else "("] == "0":
            char = LINE_DRAWING.get(char, char)
        self.cells[self.y][self.x] = char
        self.last = char
        if self.x == self.columns - 1:
            self.wrap_pending = True
        else:
            self.x += 1

    def line_feed(self):
        if self.y == self.rows - 1:
            self.cells.pop(0)
            self.cells.append([" "] * self.columns)
        else:
            self.y += 1

    def erase(self, y, start, end):
        for x in range(start, end):
            self.cells[y][x] = " "

    def switch_screen(self, alternate):
        if alternate == self.alternate:
            return
        self.alternate = alternate
        self.cells = [[" "] * self.columns for _ in range(self.rows)] if alternate else self.main

    def control(self, private, parameters, final):
        values = [int(v) if v else 0 for v in parameters.split(";")] if parameters else []
        first = values[0] if values else 0
        count = max(first, 1)
        if private == "?":
            if final in "hl" and any(v in (1049, 1047, 47) for v in values):
                if 1049 in values and final == "h":
                    self.saved = (self.y, self.x)
                self.switch_screen(final == "h")
                if 1049 in values and final == "l":
                    self.y, self.x = self.saved
            return
        if private:
            return
        self.wrap_pending = False
        if final in "Hf":
            self.y = min(max(values[0] if values else 1, 1), self.rows) - 1
            self.x = min(max(values[1] if len(values) > 1 else 1, 1), self.columns) - 1
        elif final == "A":
            self.y = max(self.y - count, 0)
        elif final == "B":
            self.y = min(self.y + count, self.rows - 1)
        elif final == "C":
            self.x = min(self.x + count, self.columns - 1)
        elif final == "D":
            self.x = max(self.x - count, 0)
        elif final == "G":
            self.x = min(count, self.columns) - 1
        elif final == "d":
            self.y = min(count, self.rows) - 1
        elif final == "K":
            self.erase(self.y, *{0: (self.x, self.columns), 1: (0, self.x + 1), 2: (0, self.columns)}[first])
        elif final == "J":
            rows = {0: range(self.y + 1, self.rows), 1: range(0, self.y), 2: range(self.rows)}[first]
            if first == 0:
                self.erase(self.y, self.x, self.columns)
            elif first == 1:
                self.erase(self.y, 0, self.x + 1)
            for y in rows:
                self.erase(y, 0, self.columns)
        elif final == "X":
            self.erase(self.y, self.x, min(self.x + count, self.columns))
        elif final == "b":
            for _ in range(count):
                self.put(self.last)
        elif final == "@":
            line = self.cells[self.y]
            self.cells[self.y] = (line[:self.x] + [" "] * count + line[self.x:])[:self.columns]
        elif final == "P":
            line = self.cells[self.y]
            self.cells[self.y] = line[:self.x] + line[self.x + count:] + [" "] * count
        elif final == "r":
            self.y = self.x = 0

    def feed(self, text):
        at = 0
        while at < len(text):
            char = text[at]
            if char == "\x1b":
                match = SEQUENCE.match(text, at)
                if not match:
                    at += 1
                    continue
                if match.group(4):
                    self.control(match.group(1), match.group(2), match.group(4))
                elif match.group(5):
                    self.charsets[match.group(5) if match.group(5) in "()" else ")"] = match.group(6)
                elif match.group(7) == "7":
                    self.saved = (self.y, self.x)
                elif match.group(7) == "8":
                    self.y, self.x = self.saved
                elif match.group(7) == "M":
                    self.y = max(self.y - 1, 0)
                at = match.end()
                continue
            at += 1
            if char == "\r":
                self.x, self.wrap_pending = 0, False
            elif char == "\n":
                self.line_feed()
                self.wrap_pending = False
            elif char == "\b":
                self.x, self.wrap_pending = max(self.x - 1, 0), False
            elif char == "\x0e":
                self.shifted = True
            elif char == "\x0f":
                self.shifted = False
            elif char >= " " and char != "\x7f" and not ("\x80" <= char < "\xa0"):
                self.put(char)


class PtyProgram:
    """The program on an 80x25 pty. answer: how the terminal answers the cursor
    position query after the program's "é" ("utf8": one column on, "latin1": two,
    None: not at all); the device attributes query gets an answer unless silent."""

    def __init__(self, term="xterm", lang="C", answer="utf8", files=(), shell_text=b""):
        self.dir = tempfile.mkdtemp(prefix="kalmor-pty-")
        for path in files:
            shutil.copy(path, self.dir)
        self.answer = answer
        self.output = b""
        self.shell_text = shell_text
        self.answered = 0
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.write(master, b"")
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": term, "LANG": lang}
        self.process = subprocess.Popen([BINARY], stdin=slave, stdout=slave, stderr=subprocess.PIPE, cwd=self.dir,
                                        env=env, start_new_session=True)
        os.close(slave)
        self.master = master

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.process.stderr.close()
        os.close(self.master)
        shutil.rmtree(self.dir, ignore_errors=True)

    def read(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.master], [], [], 0.02)
            if not ready:
                if self.process.poll() is not None:
                    return
                continue
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            self.output += chunk
            self.answer_queries()

    def answer_queries(self):
        if self.answer is None:
            return
        queries = re.findall(rb"\x1b\[6n|\x1b\[c", self.output)
        for query in queries[self.answered:]:
            if query == CURSOR_POSITION_QUERY:
                os.write(self.master, b"\x1b[1;2R" if self.answer == "utf8" else b"\x1b[1;3R")
            else:
                os.write(self.master, b"\x1b[?1;2c")
        self.answered = len(queries)

    def decoded(self, start=0):
        return self.output[start:].decode("utf-8" if self.answer != "latin1" else "latin-1", "replace")

    def screen(self):
        """The screen as the terminal shows it now, the shell's text first."""
        return Screen(text=self.shell_text.decode() + self.decoded())

    def wait_for(self, condition, what, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition(self.screen()):
                return
            self.read(0.05)
        raise AssertionError(f"timed out waiting for {what}; screen:\n{self.screen().text()}")

    def wait_until_shown(self, text, timeout=5.0):
        self.wait_for(lambda s: text in s.text(), repr(text), timeout)

    def keys(self, *keys):
        for key in keys:
            os.write(self.master, key)
            self.read(0.1)

    def press_space(self):
        self.keys(b" ")

    def wait_for_end(self, timeout=10.0):
        deadline = time.monotonic() + timeout
        while self.process.poll() is None and time.monotonic() < deadline:
            self.read(0.05)
        self.read(0.2)
        status = self.process.wait(timeout=max(deadline - time.monotonic(), 0.1))
        return status

    def signal(self, number):
        self.process.send_signal(number)
