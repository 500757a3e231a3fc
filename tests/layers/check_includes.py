#!/usr/bin/env python3
"""Fails when an #include line crosses the layers the wrong way.

The layers, bottom to top: platform, core, ui, the subsystems' screens (rod,
stress, taper, files), app; beside the screens, on the core: the bench
service, the report, the output layer, the results (the bench's results as
the output layer's tables and JSON) and the thin front ends (kalmor-calc, the
live designer). Each folder of sources is a layer of the table below: its
files may include their own folder's headers and those the table allows,
nothing above and nothing beside; "<...>" includes name only the outside
libraries the table gives the folder, and the core takes the C++ standard
library alone (with the compiler's intrinsics). A folder of sources that the
table does not know fails too.

Usage: check_includes.py REPOSITORY_ROOT
"""
import os
import pathlib
import re
import sys

# What the core takes from the platform: text encoding, run-time errors, the
# bitmap and its font. Never a device (console, files, printer, clock).
PLATFORM_DATA = [
    "platform/Cp850.h",
    "platform/NumberedError.h",
    "platform/RuntimeError.h",
    "platform/Graphics.h",
    "platform/ConsoleFont.h",
    "platform/ConsoleFontData.h",
]
# The interface of design and text files, for the bench and the report.
PLATFORM_FILE_INTERFACE = PLATFORM_DATA + ["platform/FileSystem.h"]
# With the files of a directory, standard output, the room in memory and the
# modules loaded when first used: all a front end on the bench needs of the machine.
PLATFORM_FILES = PLATFORM_FILE_INTERFACE + ["platform/real/DirectoryFileSystem.h", "platform/real/StandardOutput.h",
                                            "platform/real/AddressSpace.h", "platform/real/LoadedPart.h",
                                            "platform/real/CommandLineFiles.h", "platform/real/PendingFile.h"]

# The core's subfolders, lowest first: each may include those of the levels
# below it (and the core's own files, the version), none of its own level.
CORE_LEVELS = [
    ["numbers", "jobs"],
    ["errors", "deflection"],
    ["design", "measures"],
    ["calc", "fileformats", "graphs"],
]
CORE = ["core"] + [f"core/{sub}" for level in CORE_LEVELS for sub in level]
SCREENS = ["ui"] + CORE + ["platform"]
FRONT_END = ["bench", "report", "output", "results"] + CORE + PLATFORM_FILES

# The outside libraries, by the headers that name them.
LIBRARIES = {
    "ncursesw": ["curses.h", "ncurses.h", "ncursesw/", "term.h"],
    "libsixel": ["sixel.h"],
    "CUPS": ["cups/"],
    "FreeType": ["ft2build.h", "freetype/", "freetype2/"],
    "libpng": ["png.h", "pngconf.h"],
    "zlib": ["zlib.h"],
    "cairo": ["cairo.h", "cairo-", "cairo/"],
    "pango": ["pango/"],
    "cpp-httplib": ["httplib.h"],
    "nlohmann-json": ["nlohmann/"],
    "OpenSSL": ["openssl/"],
    "Eigen": ["Eigen/", "eigen3/"],
}
STANDARD_ONLY = "C++ standard library"

# Folder -> (the layers, or single headers, its files may include besides
# their own folder's; the outside libraries its files may include). A layer
# named is that folder's files alone, not its subfolders'.
LAYERS = {
    "platform": ([], []),
    "platform/real": (["platform", "platform/real/sixel/SixelModule.h"], ["ncursesw", "CUPS"]),
    # The sixel pictures, a module loaded at the first one: the program starts without their libraries.
    "platform/real/sixel": (["platform"], ["libsixel", "FreeType"]),
    "platform/test": (["platform"], []),
    "core": (PLATFORM_DATA, STANDARD_ONLY),
    **{f"core/{sub}": (["core"] + [f"core/{lower}" for below in CORE_LEVELS[:index] for lower in below]
                       + PLATFORM_DATA, STANDARD_ONLY)
       for index, level in enumerate(CORE_LEVELS) for sub in level},
    # The deflection solver: the standard library, its own headers and the
    # interpolation between samples.
    "core/deflection": (["core/numbers/Interpolation.h"], STANDARD_ONLY),
    # The rod maker's measures: on the deflection's rod, rated against the AFTM
    # line classes (in grains), their solutions found at the same time,
    # standard library besides.
    "core/measures": (["core/deflection", "core/numbers/AftmClasses.h", "core/numbers/Units.h",
                       "core/jobs/RunTogether.h"], STANDARD_ONLY),
    "ui": (CORE + ["platform"], []),
    "rod": (SCREENS, []),
    "stress": (SCREENS, []),
    "taper": (SCREENS, []),
    "files": (SCREENS, []),
    "app": (["rod", "stress", "taper", "files"] + SCREENS, []),
    "bench": (CORE + PLATFORM_FILE_INTERFACE, ["Eigen"]),
    "report": (["bench"] + CORE + PLATFORM_FILE_INTERFACE, ["cairo", "pango", "libpng", "zlib"]),
    # The output layer: tables and texts for any front end; it knows nothing of rods.
    "output": (PLATFORM_DATA, ["nlohmann-json"]),
    # The bench's results as the output layer's tables and JSON objects, one
    # builder of each for every front end; JSON only through the output layer.
    "results": (["bench", "output"] + CORE + PLATFORM_DATA, []),
    "tools/kalmor-calc": (FRONT_END, []),
    "atelier": (FRONT_END, ["cpp-httplib", "OpenSSL", "nlohmann-json"]),
}
# The entry point alone starts the real devices.
EXTRA = {"app/main.cpp": ["platform/real"]}
# Folders without layered sources: the tests see every layer.
OUTSIDE = {"tests", "docs", "cmake", "scripts"}
# Folders each of whose subfolders must be a layer of the table.
DIVIDED = {"platform", "core"}

# The C++ standard library's headers (C++20).
STANDARD = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono
cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine
csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque
exception execution filesystem format forward_list fstream functional future initializer_list
iomanip ios iosfwd iostream istream iterator latch limits list locale map memory memory_resource
mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
semaphore set shared_mutex source_location span sstream stack stdexcept stop_token streambuf
string string_view syncstream system_error thread tuple type_traits typeindex typeinfo
unordered_map unordered_set utility valarray variant vector version
""".split())

# The compiler's own headers of processor instructions, which the core may use too.
INTRINSICS = {"immintrin.h", "x86intrin.h", "arm_neon.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE = re.compile(r"\.(h|hpp|cpp|cc|cxx)$|\.h\.in$")


def layer_of(relative_folder):
    """The table's layer of a folder, or None when the table does not know it."""
    folder = relative_folder
    while folder and folder not in LAYERS:
        parent = folder.rpartition("/")[0]
        if parent in DIVIDED:
            return None
        folder = parent
    return folder or None


def library_of(header):
    for library, names in LIBRARIES.items():
        for name in names:
            if header == name or (name.endswith(("/", "-")) and header.startswith(name)):
                return library
    return None


def quoted_violation(target, layer, seen):
    target_layer = layer_of(target.rpartition("/")[0])
    if target_layer == layer or target_layer in seen or target in seen:
        return None
    return f"{layer} may not include {target}"


def system_violation(header, libraries):
    library = library_of(header)
    if libraries == STANDARD_ONLY:
        if header in STANDARD or header in INTRINSICS:
            return None
        return f"takes the C++ standard library alone, not {library or 'the system'} (<{header}>)"
    if library is None or library in libraries:
        return None
    return f"may not use {library} (<{header}>)"


def sources(root):
    for folder, subfolders, files in os.walk(root):
        here = pathlib.Path(folder)
        # A build tree (its cache or its name) and hidden folders hold no sources of ours.
        subfolders[:] = sorted(name for name in subfolders
                               if not name.startswith((".", "build"))
                               and not (here / name / "CMakeCache.txt").exists())
        for name in sorted(files):
            if SOURCE.search(name):
                yield (here / name).relative_to(root)


def violations(root):
    for relative in sources(root):
        if relative.parts[0] in OUTSIDE:
            continue
        folder = relative.parent.as_posix()
        layer = layer_of(folder)
        if layer is None:
            yield f"{relative}: the folder {folder or '.'} is in no layer of tests/layers/check_includes.py"
            continue
        seen, libraries = LAYERS[layer]
        seen = seen + EXTRA.get(relative.as_posix(), [])
        text = (root / relative).read_text(encoding="utf-8")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, target = match.groups()
            if kind == '"':
                fault = quoted_violation(target, layer, seen)
            else:
                fault = system_violation(target, libraries)
                fault = fault and f"{layer} {fault}"
            if fault:
                yield f"{relative}:{number}: {fault}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(violations(root))
    for report in found:
        print(report)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
