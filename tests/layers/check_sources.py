#!/usr/bin/env python3
"""Fails when a source of a library is named in no CMakeLists.txt.

The libraries list their sources by name (no globs): a .cpp added to a folder
and forgotten there would not be built at all, nor its faults seen. Each .cpp
outside the tests must be named, by its path from there, in the nearest
CMakeLists.txt above it, or by its path from the repository in any of them.

Usage: check_sources.py REPOSITORY_ROOT
"""
import os
import pathlib
import re
import sys

# The tests' folders are globbed on purpose: one test program per folder.
OUTSIDE = {"tests"}


def sources(root):
    for folder, subfolders, files in os.walk(root):
        here = pathlib.Path(folder)
        subfolders[:] = sorted(name for name in subfolders
                               if not name.startswith((".", "build"))
                               and not (here / name / "CMakeCache.txt").exists()
                               and not (here == root and name in OUTSIDE))
        for name in sorted(files):
            if name.endswith(".cpp"):
                yield here / name


def unlisted(root):
    listings = "\n".join(path.read_text(encoding="utf-8") for path in sorted(root.rglob("CMakeLists.txt"))
                         if not any(part.startswith((".", "build")) for part in path.relative_to(root).parts))
    for source in sources(root):
        if "/" + source.relative_to(root).as_posix() in listings:
            continue
        folder = source.parent
        while folder != root and not (folder / "CMakeLists.txt").exists():
            folder = folder.parent
        listing = folder / "CMakeLists.txt"
        name = source.relative_to(folder).as_posix()
        text = listing.read_text(encoding="utf-8") if listing.exists() else ""
        if not re.search(r"(^|[\s(/}])" + re.escape(name) + r"($|[\s)])", text, re.M):
            yield f"{source.relative_to(root)}: named in no source list of {listing.relative_to(root)}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(unlisted(root))
    for report in found:
        print(report)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
