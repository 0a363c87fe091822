"""The drawing of the folder figure, written by ezdxf (release 2018): 1,000 objects,
in turn a text and a line on layer Wand, a hatch on Wand and an mtext on layer 0,
so that three of four are to move and the drawing can be written back whole.

make_folder_drawing.py FOLDER  ->  FOLDER/ordner_vorlage.dxf
"""
import os
import sys

import ezdxf

SQUARE = [(0, 0), (1, 0), (1, 1), (0, 1)]


def main():
    doc = ezdxf.new("R2018", setup=True)
    doc.layers.add("Wand", color=1)
    msp = doc.modelspace()
    for k in range(1000):
        x, y = (k % 40) * 3, (k // 40) * 3
        kind = k % 4
        if kind == 0:
            msp.add_text("T%d" % k, dxfattribs={"layer": "Wand", "insert": (x, y)})
        elif kind == 1:
            msp.add_line((x, y), (x + 1, y), dxfattribs={"layer": "Wand"})
        elif kind == 2:
            hatch = msp.add_hatch(dxfattribs={"layer": "Wand"})
            hatch.paths.add_polyline_path([(x + a, y + b) for a, b in SQUARE], is_closed=True)
        else:
            msp.add_mtext("M%d" % k, dxfattribs={"layer": "0", "insert": (x, y)})
    doc.saveas(os.path.join(sys.argv[1], "ordner_vorlage.dxf"))


main()
