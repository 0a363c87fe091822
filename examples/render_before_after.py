#!/usr/bin/python3
"""Draws two DXF files side by side in one PNG picture, the same window of each,
with ezdxf's drawing add-on (see render_dxf.py): a drawing before and after.

    render_before_after.py BEFORE.dxf AFTER.dxf PICTURE.png XMIN,YMIN,XMAX,YMAX
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from render_dxf import draw, plt  # noqa: E402


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    window = [float(value) for value in argv[4].split(",")]
    xmin, ymin, xmax, ymax = window
    height = 6 * (ymax - ymin) / (xmax - xmin) + 0.4
    figure = plt.figure(figsize=(12.4, height))
    for index, (path, title) in enumerate(((argv[1], "vorher"), (argv[2], "nachher"))):
        axes = figure.add_axes([index * 0.5 + 0.01, 0.0, 0.48, 0.92])
        draw(path, axes, window)
        figure.text(index * 0.5 + 0.25, 0.95, title, ha="center", fontsize=12)
    figure.savefig(argv[3], dpi=100)
    plt.close(figure)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
