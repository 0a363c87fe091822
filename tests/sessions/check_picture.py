#!/usr/bin/python3
"""Renders a DXF file with examples/render_dxf.py (ezdxf's drawing add-on and
matplotlib) and checks that the picture shows each preset layer in its colour.

    check_picture.py DRAWING.dxf PICTURE.png
"""
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.image  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "examples"))
import render_dxf  # noqa: E402

# What the demo draws on each preset layer, and that layer's colour (index 1, 3, 5).
EXPECTED_COLOURS = [
    ("hatch on Schraffur, red", (1.0, 0.0, 0.0)),
    ("dimension on Bemassung, green", (0.0, 1.0, 0.0)),
    ("text on Beschriftung, blue", (0.0, 0.0, 1.0)),
]
ENOUGH_PIXELS = 20


def colour_problems(path, colours, tolerance):
    """What of colours, (what, (r, g, b)) pairs, the PNG picture at path shows in
    fewer than ENOUGH_PIXELS pixels within tolerance of that colour."""
    picture = matplotlib.image.imread(path)
    problems = []
    for name, (r, g, b) in colours:
        near = ((abs(picture[:, :, 0] - r) < tolerance) & (abs(picture[:, :, 1] - g) < tolerance)
                & (abs(picture[:, :, 2] - b) < tolerance))
        count = int(near.sum())
        if count < ENOUGH_PIXELS:
            problems.append(f"{path}: {name}: only {count} pixels of that colour")
    return problems


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    render_dxf.render(argv[1], argv[2])
    problems = colour_problems(argv[2], EXPECTED_COLOURS, 0.1)
    print("\n".join(problems) if problems else f"{argv[2]}: every preset layer drawn in its colour")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
