#!/usr/bin/env python3
"""Runs kalmor-calc's commands on the fixtures and compares what they write
with the outputs recorded from an earlier build, so that moving code changes
nothing a user sees.

Text, CSV, SVG, PNG and written .klr files must be the same bytes; a PDF its
text as pdftotext reads it; JSON the same document once parsed, each number
read as a float, the keys renamed to the present ones (RENAMED), the "format"
member left aside.

Usage: golden.py check KALMOR_CALC             (exit 1 on a difference)
       golden.py record KALMOR_CALC [CASE...]  (writes the expected outputs
       anew, of every case or of those named, after a change meant to be seen)
"""
import json
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
EXPECTED = HERE / "expected"
FIXTURES = HERE.parent.parent / "fixtures"

# A design whose name holds an accent, a backslash, a comma and control
# characters, under a file name with a quote, a comma, a backslash and an accent.
ODD_FILE = 'odd "é",\\1.klr'
ODD_NAME = b'"Cl\x82 \\\\ a,\x01b\x1f"\r\n'
PROFILE = "mesure.csv"
PROFILE_TEXT = "position cm,diamètre mm\n0,1.6\n50,5.4\n100,7.6\n150,9.6\n210,11.4\n"

A, B, C = "ESSAI.KLR", "EVIDEE.KLR", "SEPT4.KLR"
FORMATS = ("text", "csv", "json")

# name -> (arguments, files the command writes)
CASES = {}
for units in ("both", "mm", "in"):
    for fmt in FORMATS:
        CASES[f"taper-{units}-{fmt}"] = (["taper", A, "--units", units, "--format", fmt], [])
for fmt in FORMATS:
    CASES[f"taper-step7-{fmt}"] = (["taper", B, "--step", "7", "--format", fmt], [])
    CASES[f"taper-several-{fmt}"] = (["taper", A, B, ODD_FILE, "--step", "10", "--format", fmt], [])
    CASES[f"stress-{fmt}"] = (["stress", A, "--profile", PROFILE, "--format", fmt], [])
    CASES[f"stress-several-{fmt}"] = (["stress", A, ODD_FILE, "--profile", PROFILE, "--step", "20",
                                       "--format", fmt], [])
    CASES[f"compare-{fmt}"] = (["compare", A, B, C, "--step", "15", "--format", fmt], [])
    CASES[f"compare-mm-{fmt}"] = (["compare", B, C, "--units", "mm", "--format", fmt], [])
    CASES[f"compare-in-{fmt}"] = (["compare", C, ODD_FILE, "--units", "in", "--step", "30", "--format", fmt], [])
    CASES[f"deflect-{fmt}"] = (["deflect", A, "--load", "50", "--load", "120.5", "--third", "--format", fmt], [])
    CASES[f"deflect-profile-{fmt}"] = (["deflect", A, "--profile", PROFILE, "--load", "80", "--clamp", "180",
                                        "--modulus-psi", "5800000", "--format", fmt], [])
    CASES[f"deflect-bare-{fmt}"] = (["deflect", B, "--third", "--no-self-weight", "--modulus", "400000",
                                     "--format", fmt], [])
    CASES[f"convert-{fmt}"] = (["convert", A, "--write", "new.klr", "--length", "220", "--line-weight", "0.6",
                                "--step", "20", "--format", fmt], ["new.klr"])
    CASES[f"summary-{fmt}"] = (["summary", A, B, C, ODD_FILE, "--format", fmt], [])
    CASES[f"summary-sorted-{fmt}"] = (["summary", A, B, C, "--sort", "weight_g", "--units", "mm", "--format", fmt], [])
    CASES[f"summary-failing-{fmt}"] = (["summary", A, "missing.klr", "--units", "in", "--format", fmt], [])
CASES["stress-write"] = (["stress", A, "--profile", PROFILE, "--write", "measured.klr", "--units", "mm"], ["measured.klr"])
CASES["convert-keep"] = (["convert", A, "--write", "kept.klr", "--line-length", "1200", "--ferrule-position", "100",
                          "--keep-positions", "--profile", PROFILE, "--units", "in"], ["kept.klr"])
CASES["convert-butt-refused"] = (["convert", B, "--write", "kept.klr", "--profile", PROFILE], ["kept.klr"])
CASES["convert-same"] = (["convert", A, "--write", "same.klr"], ["same.klr"])
for ext in ("pdf", "svg", "png"):
    CASES[f"report-{ext}"] = (["report", A, "-o", f"sheet.{ext}"], [f"sheet.{ext}"])
    CASES[f"report-several-{ext}"] = (["report", A, B, ODD_FILE, "-o", f"sheet.{ext}", "--paper", "letter",
                                       "--units", "in"], [f"sheet.{ext}"])
CASES["report-mm"] = (["report", C, "--output", "sheet.pdf", "--units", "mm"], ["sheet.pdf"])
CASES["deflect-pictures"] = (["deflect", A, "--load", "100", "--third", "--png", "bent.png", "--svg", "bent.svg",
                              "--scale", "2", "--units", "in"], ["bent.png", "bent.svg"])
CASES["plot"] = (["plot", B, "--profile-png", "profile.png", "--stress-png", "stress.png"], ["profile.png", "stress.png"])
CASES["plot-scaled"] = (["plot", A, "--stress-png", "stress.png", "--scale", "2"], ["stress.png"])
# Refusals that stay as they were: a file, a design or a calculation refused.
CASES["missing-design"] = (["taper", "missing.klr"], [])
CASES["missing-profile"] = (["stress", A, "--profile", "missing.csv"], [])
CASES["bad-profile"] = (["stress", A, "--profile", A], [])
CASES["clamp-refused"] = (["deflect", A, "--load", "10", "--clamp", "500"], [])
CASES["third-out-of-reach"] = (["deflect", A, "--third", "--modulus", "10"], [])
CASES["version"] = (["--version"], [])

# Keys of the JSON outputs as they were -> as they are now.
RENAMED = {}


def prepare(directory):
    for name in (A, B, C):
        shutil.copy(FIXTURES / name, directory / name)
    (directory / ODD_FILE).write_bytes(ODD_NAME + (FIXTURES / A).read_bytes().split(b"\r\n", 1)[1])
    (directory / PROFILE).write_text(PROFILE_TEXT, encoding="utf-8")


def run_case(binary, name, directory):
    arguments, written = CASES[name]
    work = directory / name
    work.mkdir()
    prepare(work)
    done = subprocess.run([binary] + arguments, cwd=work, capture_output=True, timeout=300)
    outputs = {"stdout": done.stdout, "stderr": done.stderr, "status": str(done.returncode).encode()}
    for file in written:
        path = work / file
        data = path.read_bytes() if path.exists() else b"(none)"
        if file.endswith(".pdf") and path.exists():
            data = subprocess.run(["pdftotext", "-layout", str(path), "-"], capture_output=True, check=True).stdout
            file += ".txt"
        outputs[file] = data
    return outputs


def as_float(number):
    return struct.unpack("f", struct.pack("f", number))[0]


def normalised(value):
    if isinstance(value, dict):
        return {RENAMED.get(k, k): normalised(v) for k, v in value.items() if k != "format"}
    if isinstance(value, list):
        return [normalised(v) for v in value]
    if isinstance(value, bool) or value is None or isinstance(value, str):
        return value
    return as_float(float(value))


def same(name, key, expected, actual, status):
    if key == "stderr" and status == b"2":
        return True  # a usage error: its message and usage text are the command table's
    if key == "stdout" and CASES[name][0][-1] == "json" and expected and CASES[name][0][0] != "--version":
        try:
            return normalised(json.loads(expected)) == normalised(json.loads(actual))
        except ValueError:
            return False
    return expected == actual


def main():
    mode, binary = sys.argv[1], str(pathlib.Path(sys.argv[2]).resolve())
    failures = 0
    with tempfile.TemporaryDirectory() as temporary:
        directory = pathlib.Path(temporary)
        chosen = sys.argv[3:] or list(CASES)
        if mode == "record" and not sys.argv[3:]:
            shutil.rmtree(EXPECTED, ignore_errors=True)
            EXPECTED.mkdir()
        for name in chosen:
            outputs = run_case(binary, name, directory)
            for key, data in outputs.items():
                path = EXPECTED / f"{name}.{key}"
                if mode == "record":
                    path.write_bytes(data)
                elif not path.exists() or not same(name, key, path.read_bytes(), data, outputs["status"]):
                    failures += 1
                    print(f"{name}: {key} differs from {path.name}")
    if failures:
        print(f"{failures} outputs differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
