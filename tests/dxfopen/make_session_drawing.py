"""The drawing examples/oeffnen.txt opens, written by ezdxf (release 2018).

make_session_drawing.py FOLDER

writes FOLDER/plan.dxf: walls on "Wand" (current), a hatch, a dimension, a text,
a polyline on a layer that is off, and a locked layer.
"""
import os
import sys

import ezdxf


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    doc = ezdxf.new("R2018", setup=True)
    doc.layers.add("Wand", color=1, lineweight=50)
    doc.layers.add("Schraffur", color=2)
    doc.layers.add("Bemassung", color=3, linetype="DASHED").lock()
    doc.layers.add("Moebel", color=6).off()
    doc.header["$CLAYER"] = "Wand"
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (100, 0), (100, 60), (0, 60)], close=True,
                       dxfattribs={"layer": "Wand"})
    hatch = msp.add_hatch(color=2, dxfattribs={"layer": "Schraffur"})
    hatch.paths.add_polyline_path([(0, 0), (100, 0), (100, 60), (0, 60)], is_closed=True)
    msp.add_linear_dim(base=(50, -10), p1=(0, 0), p2=(100, 0),
                       dxfattribs={"layer": "Bemassung"}).render()
    msp.add_text("Wohnen", dxfattribs={"layer": "Wand", "insert": (40, 30)})
    msp.add_circle((20, 20), 5, dxfattribs={"layer": "Moebel"})
    doc.saveas(os.path.join(folder, "plan.dxf"))


main()
