#!/usr/bin/python3
"""Draws a DXF file as a PNG picture with ezdxf's drawing add-on and matplotlib.

    render_dxf.py DRAWING.dxf PICTURE.png [XMIN,YMIN,XMAX,YMAX]

Layers that are off or frozen are not drawn, as in a CAD program; linetypes and
lineweights are drawn as the file gives them. With a window, only that part of
the drawing is shown (construction lines run far beyond the rest).
"""
import logging
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import ezdxf  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402


# A font the drawing names but this machine lacks is replaced quietly.
logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)


def draw(dxf_path, axes, window=None):
    """Draws the file's model space into the axes, only the window when given."""
    doc = ezdxf.readfile(dxf_path)
    context = RenderContext(doc)
    backend = MatplotlibBackend(axes, adjust_figure=not window)
    Frontend(context, backend).draw_layout(doc.modelspace(), finalize=True)
    if window:
        xmin, ymin, xmax, ymax = window
        axes.set_xlim(xmin, xmax)
        axes.set_ylim(ymin, ymax)


def render(dxf_path, png_path, window=None):
    size = (8, 5)
    if window:
        xmin, ymin, xmax, ymax = window
        size = (8, 8 * (ymax - ymin) / (xmax - xmin))
    figure = plt.figure(figsize=size)
    draw(dxf_path, figure.add_axes([0, 0, 1, 1]), window)
    figure.savefig(png_path, dpi=100)
    plt.close(figure)


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    window = None
    if len(argv) == 4:
        try:
            window = [float(value) for value in argv[3].split(",")]
        except ValueError:
            window = []
        if len(window) != 4 or window[0] >= window[2] or window[1] >= window[3]:
            print("the window is XMIN,YMIN,XMAX,YMAX with XMIN < XMAX and YMIN < YMAX",
                  file=sys.stderr)
            return 2
    render(argv[1], argv[2], window)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
