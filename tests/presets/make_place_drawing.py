"""The drawing the tests of the preset file in force open, written by ezdxf.

make_place_drawing.py FOLDER

writes FOLDER/plan.dxf (release 2018): a wall outline on "Wand", which is current.
"""
import os
import sys

import ezdxf


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    doc = ezdxf.new("R2018")
    doc.layers.add("Wand", color=1)
    doc.header["$CLAYER"] = "Wand"
    doc.modelspace().add_lwpolyline([(0, 0), (100, 0), (100, 60), (0, 60)], close=True,
                                    dxfattribs={"layer": "Wand"})
    doc.saveas(os.path.join(folder, "plan.dxf"))


main()
