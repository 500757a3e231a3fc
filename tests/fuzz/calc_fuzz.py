#!/usr/bin/env python3
"""Every kalmor-calc subcommand on mutated design files: each run must end by
itself within the time allowed, with one of the program's exit statuses
(0 to 3), and without a report of the sanitizers. A failing case is kept with
the command that shows it.

Usage: calc_fuzz.py KALMOR-CALC FIXTURES [--designs N] [--seed S] [--seconds T] [--keep DIR]
A seed not given is drawn and printed; the same seed gives the same designs.
"""
import argparse
import os
import random
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

HOSTILE = ["0", "-0", "-1", "1", "-32768", "32767", "32768", "-32769", "65536", "1e30", "-1e30", "1e-30",
           "3.4e38", "-3.4e38", "1e39", "1e308", "1e-45", ".0000001", "99999", "1D+300", "1E+28", "nan", "inf",
           "", "x", "2.5", "-.5", "600", "601", "1000000"]
COMMANDS = [
    "taper fuzz.klr --format json",
    "stress fuzz.klr --profile profil.csv --format csv",
    "compare fuzz.klr SEPT4.KLR --units in",
    "summary fuzz.klr SEPT4.KLR --format json",
    "plot fuzz.klr --profile-png profil.png --stress-png contraintes.png",
    "deflect fuzz.klr --load 50 --third",
    "convert fuzz.klr --write autre.klr --length 200 --line-weight 0.01 --force",
    "report fuzz.klr -o fiche.pdf",
    "match fuzz.klr --hang 30:60 --hang 100:90 --write neuve.klr --force",
    "match fuzz.klr --ern 2 --aa 64",
    "match SEPT4.KLR --like fuzz.klr",
]
SANITIZER_WORDS = ("runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer")


def mutated_value(rng, line):
    if "," in line and rng.random() < 0.7:
        left, right = line.split(",", 1)
        return (rng.choice(HOSTILE) + "," + right) if rng.random() < 0.5 else (left + "," + rng.choice(HOSTILE))
    if line.startswith('"'):
        return '"' + "".join(chr(rng.randrange(32, 256)) for _ in range(rng.choice([0, 5, 80, 300]))) + '"'
    return rng.choice(HOSTILE)


def mutated_design(rng, text):
    lines = text.split("\r\n")
    for _ in range(rng.randint(1, 4)):
        i = rng.randrange(len(lines))
        choice = rng.random()
        if choice < 0.85:
            lines[i] = mutated_value(rng, lines[i])
        elif choice < 0.93:
            del lines[i]
        else:
            lines.insert(i, lines[i])
    return "\r\n".join(lines).encode("cp850", "replace")


def mutated_profile(rng, length):
    points = [(0, 1.6), (length // 2, 6.0), (length, 11.0)]
    if rng.random() < 0.5:
        i = rng.randrange(len(points))
        points[i] = (points[i][0], float(rng.choice(["0", "-1", "1e30", "1e-30", "3.4e38", "7"])))
    return "cm,mm\n" + "".join(f"{p},{d}\n" for p, d in points)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("fixtures")
    parser.add_argument("--designs", type=int, default=20)
    parser.add_argument("--seed", type=int)
    parser.add_argument("--seconds", type=float, default=5.0)
    parser.add_argument("--keep", default=None, help="where failing cases are kept")
    args = parser.parse_args()
    args.binary = os.path.abspath(args.binary)
    seed = args.seed if args.seed is not None else random.randrange(1 << 32)
    rng = random.Random(seed)
    sources = [name for name in sorted(os.listdir(args.fixtures)) if name.upper().endswith(".KLR")]
    env = dict(os.environ, UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1",
               ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=1"))
    failures = []
    runs = 0
    slowest = (0.0, "")
    with tempfile.TemporaryDirectory(prefix="kalmor-calc-fuzz-") as work:
        for fixture in sources:
            shutil.copy(os.path.join(args.fixtures, fixture), work)
        for number in range(args.designs):
            source = rng.choice(sources)
            with open(os.path.join(args.fixtures, source), "rb") as f:
                design = mutated_design(rng, f.read().decode("cp850"))
            with open(os.path.join(work, "fuzz.klr"), "wb") as f:
                f.write(design)
            with open(os.path.join(work, "profil.csv"), "w") as f:
                f.write(mutated_profile(rng, rng.choice([0, 1, 150, 213, 600])))
            for command in COMMANDS:
                runs += 1
                started = time.monotonic()
                try:
                    done = subprocess.run([args.binary] + shlex.split(command), cwd=work, env=env,
                                          capture_output=True, timeout=args.seconds)
                    status, err = done.returncode, done.stderr.decode("utf-8", "replace")
                except subprocess.TimeoutExpired:
                    status, err = None, ""
                elapsed = time.monotonic() - started
                if elapsed > slowest[0]:
                    slowest = (elapsed, command)
                fault = None
                if status is None:
                    fault = f"still running after {args.seconds} s"
                elif status not in (0, 1, 2, 3):
                    fault = f"exit status {status}"
                elif any(word in err for word in SANITIZER_WORDS):
                    fault = "sanitizer report"
                if fault:
                    failures.append((number, command, fault, err, design))
    print(f"kalmor-calc on {args.designs} mutated designs (seed {seed}): {runs} runs, "
          f"the slowest {slowest[0]:.2f} s ({slowest[1]}), {len(failures)} faults")
    for number, command, fault, err, design in failures:
        print(f"--- design {number}: kalmor-calc {command}: {fault}")
        print(err[-3000:])
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            path = os.path.join(args.keep, f"seed-{seed}-design-{number}.klr")
            with open(path, "wb") as f:
                f.write(design)
            print(f"    kept as {path}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
