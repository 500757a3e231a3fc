#!/usr/bin/env python3
"""Fails when an #include line crosses the layers the wrong way.

The layers, bottom to top: platform, core, ui, the subsystems' screens (rod,
stress, taper, files), app; beside the screens on the core, the bench service,
the report library and the front ends on them (kalmor-calc, the live designer
in atelier/). Each folder may include its own headers and those it is allowed
below it, nothing above and nothing beside it.

Usage: check_includes.py REPOSITORY_ROOT
"""
import pathlib
import re
import sys

# What the core takes from the platform: text encoding, run-time errors, the
# bitmap and its font. Never a device (console, files, printer, clock).
PLATFORM_DATA = {
    "platform/Cp850.h",
    "platform/RuntimeError.h",
    "platform/Graphics.h",
    "platform/ConsoleFont.h",
    "platform/ConsoleFontData.h",
}
SCREENS = ["ui/", "core/", "platform/"]

# Folder -> the include prefixes (or exact headers) its files may name.
RULES = {
    "platform": ["platform/"],
    "platform/real": ["platform/real/", "platform/"],
    "platform/test": ["platform/test/", "platform/"],
    "core": ["core/"] + sorted(PLATFORM_DATA),
    # The deflection solver: the standard library, its own headers and the
    # interpolation between samples.
    "core/deflection": ["core/deflection/", "core/numbers/Interpolation.h"],
    # The rod maker's measures: on the deflection's rod, standard library besides.
    "core/measures": ["core/measures/", "core/deflection/"],
    "ui": SCREENS,
    "rod": ["rod/"] + SCREENS,
    "stress": ["stress/"] + SCREENS,
    "taper": ["taper/"] + SCREENS,
    "files": ["files/"] + SCREENS,
    "app": ["app/", "rod/", "stress/", "taper/", "files/"] + SCREENS,
    # The bench service: the core and the platform's file interface.
    "bench": ["bench/", "core/", "platform/FileSystem.h"] + sorted(PLATFORM_DATA),
    # The report library draws the bench's results.
    "report": ["report/", "bench/", "core/", "platform/FileSystem.h"] + sorted(PLATFORM_DATA),
    # The live designer: the bench, the report, the files of a folder, its own web server.
    "atelier": ["atelier/", "report/", "bench/", "output/", "core/", "platform/real/DirectoryFileSystem.h",
                "platform/FileSystem.h"] + sorted(PLATFORM_DATA),
    # The output layer: tables and texts, for any front end.
    "output": ["output/"] + sorted(PLATFORM_DATA),
    "tools/kalmor-calc": ["tools/kalmor-calc/", "report/", "bench/", "output/", "core/", "platform/real/DirectoryFileSystem.h",
                          "platform/real/LoadedPart.h", "platform/FileSystem.h"] + sorted(PLATFORM_DATA),
}
# The entry point alone starts the real devices.
EXTRA = {"app/main.cpp": ["platform/real/"]}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(relative):
    folder = relative.parent.as_posix()
    while folder and folder not in RULES:
        folder = folder.rpartition("/")[0]
    return folder or None


def allowed(target, prefixes):
    for prefix in prefixes:
        if prefix.endswith("/"):
            inner = target[len(prefix):]
            # platform/ alone means the platform's own folder, not real/ or test/.
            if target.startswith(prefix) and not (prefix == "platform/" and "/" in inner):
                return True
        elif target == prefix:
            return True
    return False


def violations(root):
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in") or not path.is_file():
            continue
        relative = path.relative_to(root)
        if relative.parts[0] in ("tests", ".git") or relative.parts[0].startswith("build"):
            continue
        layer = layer_of(relative)
        if layer is None:
            continue
        prefixes = RULES[layer] + EXTRA.get(relative.as_posix(), [])
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and not allowed(match.group(1), prefixes):
                yield f"{relative}:{number}: {layer} may not include {match.group(1)}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(violations(root))
    for report in found:
        print(report)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
