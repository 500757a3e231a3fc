#!/usr/bin/env python3
"""Lists the stroked paths of an SVG page drawn by cairo, outside its glyph
definitions: one line per path, "width colour top bottom left right" (the
extent of the path's points in page units). Exits with status 1 when the file
is not XML.

Usage: svg_strokes.py FILE.svg
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

SVG = "{http://www.w3.org/2000/svg}"
NUMBERS = re.compile(r"-?\d+(?:\.\d+)?(?:e-?\d+)?")


def paths(element):
    """The path elements in the order they are drawn, glyph definitions left out."""
    for child in element:
        if child.tag in (SVG + "defs", SVG + "symbol", SVG + "clipPath"):
            continue
        if child.tag == SVG + "path":
            yield child
        yield from paths(child)


def strokes(root):
    for path in paths(root):
        style = dict(item.split(":", 1) for item in path.get("style", "").split(";") if ":" in item)
        if style.get("stroke", "none") == "none":
            continue
        scale = 1.0
        matrix = re.match(r"matrix\(([^,]+),", path.get("transform", ""))
        if matrix:
            scale = float(matrix.group(1))
        values = [float(v) for v in NUMBERS.findall(path.get("d", ""))]
        xs, ys = [x * scale for x in values[0::2]], [y * scale for y in values[1::2]]
        yield style["stroke-width"], style["stroke"], xs, ys


def main():
    try:
        root = ElementTree.parse(sys.argv[1]).getroot()
    except ElementTree.ParseError as error:
        print(error)
        return 1
    with_points = "--points" in sys.argv[2:]
    for width, colour, xs, ys in strokes(root):
        fields = [width, colour] + [f"{v:.3f}" for v in (min(ys), max(ys), min(xs), max(xs))]
        if with_points:
            fields += [f"{v:.3f}" for point in zip(xs, ys) for v in point]
        print(" ".join(fields))
    return 0


if __name__ == "__main__":
    sys.exit(main())
