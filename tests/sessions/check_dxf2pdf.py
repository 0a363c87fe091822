#!/usr/bin/python3
"""Draws a DXF file the way LibreCAD prints it (its dxf2pdf), turns the page into a
PNG picture and checks that each layer of the drawing of dxf_save_test.cpp's
HostMadeEntitiesForOtherReaders shows in its colour: LibreCAD leaves out what it
takes for invalid (a hatch of a pattern it does not know) without a word.

    check_dxf2pdf.py DRAWING.dxf PICTURE.png

Ends with 77 (the test is skipped) where LibreCAD or pdftoppm is missing.
"""
import os
import shutil
import subprocess
import sys

import check_picture

# What each layer holds, and its colour (index 1, 3, 5).
EXPECTED_COLOURS = [
    ("line, dimensions and texts on Kosten €, red", (1.0, 0.0, 0.0)),
    ("hatch on Schraffur, green", (0.0, 1.0, 0.0)),
    ("line on Gestrichelt, blue", (0.0, 0.0, 1.0)),
]
SKIPPED = 77


def draw(drawing, picture):
    """dxf2pdf writes the PDF beside the drawing, whatever it is told: it draws a
    copy of the drawing beside the picture."""
    stem = os.path.splitext(picture)[0]
    os.makedirs(os.path.dirname(stem), exist_ok=True)
    shutil.copyfile(drawing, stem + ".dxf")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run(["librecad", "dxf2pdf", "-a", stem + ".dxf"], env=env, check=True,
                   capture_output=True, timeout=120)
    subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", stem + ".pdf", stem],
                   check=True, timeout=60)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    missing = [tool for tool in ("librecad", "pdftoppm") if not shutil.which(tool)]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        return SKIPPED
    draw(os.path.abspath(argv[1]), os.path.abspath(argv[2]))
    # A printed line is drawn smoothed at its edges: a wider band of colour counts.
    problems = check_picture.colour_problems(argv[2], EXPECTED_COLOURS, 0.2)
    print("\n".join(problems) if problems else f"{argv[2]}: every layer drawn in its colour")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
