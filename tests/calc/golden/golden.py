#!/usr/bin/env python3
"""Runs kalmor-calc's commands on the fixtures and compares what they write
with the outputs recorded from an earlier build, so that moving code changes
nothing a user sees.

Text, CSV, SVG, PNG and written .klr files must be the same bytes; a PDF its
text as pdftotext reads it; JSON the same document once parsed, each number
read as a float, the keys renamed to the present ones (RENAMED), with
"format": 2 in each document now.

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
# A file name with line ends in it.
LINES_FILE = "deux\r\nlignes.klr"
PROFILE = "mesure.csv"
PROFILE_TEXT = "position cm,diamètre mm\n0,1.6\n50,5.4\n100,7.6\n150,9.6\n210,11.4\n"
# A profile measured to the butt of SEPT4.KLR (213 cm), which PROFILE falls short of.
SEPT4_PROFILE = "mesure-sept4.csv"
SEPT4_PROFILE_TEXT = "position cm,diamètre mm\n0,1.7\n50,2.9\n100,4.2\n150,5.6\n213,7.2\n"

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
    CASES[f"measure-{fmt}"] = (["measure", A, B, C, "--format", fmt], [])
    CASES[f"measure-settings-{fmt}"] = (["measure", C, "--profile", SEPT4_PROFILE, "--clamp", "180",
                                         "--modulus-psi", "5800000", "--no-self-weight", "--tip-mass", "12",
                                         "--format", fmt], [])
    CASES[f"deflect-cents-{fmt}"] = (["deflect", C, "--third", "--sdl", "--pr", "--format", fmt], [])
for fmt in FORMATS:
    CASES[f"summary-lines-{fmt}"] = (["summary", LINES_FILE, C, "--format", fmt], [])
    CASES[f"taper-lines-{fmt}"] = (["taper", LINES_FILE, ODD_FILE, "--step", "50", "--format", fmt], [])
    CASES[f"stress-lines-{fmt}"] = (["stress", ODD_FILE, LINES_FILE, "--profile", PROFILE, "--step", "70",
                                     "--format", fmt], [])
    CASES[f"convert-odd-{fmt}"] = (["convert", ODD_FILE, "--write", "odd2.klr", "--length", "200", "--step", "40",
                                    "--format", fmt], ["odd2.klr"])
CASES["stress-write"] = (["stress", A, "--profile", PROFILE, "--write", "measured.klr", "--units", "mm"], ["measured.klr"])
CASES["convert-keep"] = (["convert", A, "--write", "kept.klr", "--line-length", "1200", "--ferrule-position", "100",
                          "--keep-positions", "--profile", PROFILE, "--units", "in"], ["kept.klr"])
CASES["convert-butt-refused"] = (["convert", B, "--write", "kept.klr", "--profile", PROFILE], ["kept.klr"])
CASES["convert-same"] = (["convert", A, "--write", "same.klr"], ["same.klr"])
CASES["convert-hollow"] = (["convert", C, "--write", "hollow.klr", "--hollow", "1.2:1.6", "--step", "25"], ["hollow.klr"])
CASES["convert-hollow-stiff"] = (["convert", C, "--write", "stiff.klr", "--hollow", "1.2:1.6", "--keep-stiffness",
                                  "--step", "25"], ["stiff.klr"])
# The second tables, each in a file of its own beside standard output.
CASES["stress-curve"] = (["stress", A, "--profile", PROFILE, "--step", "50", "--curve-csv", "curve.csv", "--format", "csv"],
                         ["curve.csv"])
CASES["stress-several-curve"] = (["stress", A, ODD_FILE, LINES_FILE, "--profile", PROFILE, "--step", "70",
                                  "--curve-csv", "curve.csv"], ["curve.csv"])
CASES["stress-curve-write"] = (["stress", A, "--profile", PROFILE, "--curve-csv", "curve.csv", "--write", "measured.klr",
                                "--format", "json"], ["curve.csv", "measured.klr"])
CASES["deflect-loads"] = (["deflect", C, "--load", "100", "--third", "--sdl", "--pr", "--loads-csv", "loads.csv",
                           "--format", "csv"], ["loads.csv"])
CASES["deflect-loads-bare"] = (["deflect", B, "--load", "0", "--load", "25", "--no-self-weight", "--modulus", "400000",
                                "--clamp", "150", "--loads-csv", "loads.csv"], ["loads.csv"])
CASES["measure-no-cents"] = (["measure", C, "--clamp", "60"], [])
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

# Keys of the JSON outputs as they were -> as they are now, by command.
DESIGN_KEYS = {
    "rodLength": "rodLengthCm", "hollowStart": "hollowStartCm", "blank_weight_g": "blankWeightG",
    "blank_weight_oz": "blankWeightOz", "position_cm": "positionCm", "diameter_mm": "diameterMm",
    "diameter_in": "diameterIn", "size_64ths": "size64ths", "size_in": "sizeIn", "line_30ft_grains": "line30ftGrains",
    "line_class": "lineClass", "position_in": "positionIn", "form_mm": "formMm", "form_in": "formIn",
    "stress_kg_cm2": "stressKgCm2", "stress_o": "stressO", "TaperProfile": "taperProfileCm",
    "StressPerCm": "stressPerCmKgCm2", "StressCurve": "stressCurve",
}
RENAMED = {
    "taper": DESIGN_KEYS,
    "stress": DESIGN_KEYS,
    "convert": DESIGN_KEYS,
    "compare": {"rodLength": "rodLengthCm", "position_cm": "positionCm", "position_in": "positionIn",
                "diameter_mm": "diameterMm", "difference_mm": "differenceMm", "diameter_in": "diameterIn",
                "difference_in": "differenceIn"},
    "summary": {"name": "rodName", "length_cm": "rodLengthCm", "length_ft_in": "lengthFtIn", "line_class": "lineClass",
                "weight_g": "blankWeightG", "weight_oz": "blankWeightOz", "tip_mm": "tipMm", "tip_in": "tipIn",
                "butt_mm": "buttMm", "butt_in": "buttIn", "ferrule": "ferruleSizeIn", "third_load_g": "thirdLoadG",
                "action_tip_pct": "actionTipPct", "action_middle_pct": "actionMiddlePct",
                "action_butt_pct": "actionButtPct"},
    "deflect": {"modulus": "modulusKgCm2", "clamp": "clampCm", "freeLength": "freeLengthCm", "load": "loadG",
                "tipDrop": "tipDropCm", "tipReach": "tipReachCm", "tipAngle": "tipAngleDeg",
                "maxStress": "maxStressKgCm2", "maxStressAt": "maxStressAtCm", "position": "positionCm", "x": "xCm",
                "y": "yCm", "angle": "angleDeg", "thirdLoad": "thirdLoadG"},
    "measure": {},
}


def prepare(directory):
    for name in (A, B, C):
        shutil.copy(FIXTURES / name, directory / name)
    (directory / ODD_FILE).write_bytes(ODD_NAME + (FIXTURES / A).read_bytes().split(b"\r\n", 1)[1])
    shutil.copy(FIXTURES / A, directory / LINES_FILE)
    (directory / PROFILE).write_text(PROFILE_TEXT, encoding="utf-8")
    (directory / SEPT4_PROFILE).write_text(SEPT4_PROFILE_TEXT, encoding="utf-8")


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


def normalised(value, renamed):
    if isinstance(value, dict):
        return {renamed.get(k, k): normalised(v, renamed) for k, v in value.items() if k != "format"}
    if isinstance(value, list):
        return [normalised(v, renamed) for v in value]
    if isinstance(value, bool) or value is None or isinstance(value, str):
        return value
    return as_float(float(value))


def carries_format(document):
    """Whether the document, or each object of an array of them, says "format": 2."""
    documents = document if isinstance(document, list) else [document]
    return all(isinstance(d, dict) and d.get("format") == 2 for d in documents)


def same(name, key, expected, actual, status):
    if key == "stderr" and status == b"2":
        return True  # a usage error: its message and usage text are the command table's
    if key == "stdout" and CASES[name][0][-1] == "json" and expected and CASES[name][0][0] != "--version":
        try:
            renamed = RENAMED[CASES[name][0][0]]
            document = json.loads(actual)
            return carries_format(document) and normalised(json.loads(expected), renamed) == normalised(document, {})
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
