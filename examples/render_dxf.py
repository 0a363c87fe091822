#!/usr/bin/python3
"""Draws a DXF file as a PNG picture with ezdxf's drawing add-on and matplotlib.

    render_dxf.py DRAWING.dxf PICTURE.png

Layers that are off or frozen are not drawn, as in a CAD program.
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


def render(dxf_path, png_path):
    doc = ezdxf.readfile(dxf_path)
    figure = plt.figure(figsize=(8, 5))
    axes = figure.add_axes([0, 0, 1, 1])
    context = RenderContext(doc)
    Frontend(context, MatplotlibBackend(axes)).draw_layout(doc.modelspace(), finalize=True)
    figure.savefig(png_path, dpi=100)
    plt.close(figure)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    render(argv[1], argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
