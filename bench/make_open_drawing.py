"""The drawing the OPEN figure of the benchmark opens, written by ezdxf.

make_open_drawing.py FOLDER

writes FOLDER/oeffnen_100000.dxf (release 2018): 100,000 objects in model space
on six layers: 5,000 linear dimensions, 20,000 hatches, 27,000 lines, 24,000
polylines and 24,000 texts (TEXT and MTEXT), some 26 MB; and the same drawing as
binary DXF, FOLDER/oeffnen_100000_binaer.dxf, some 22 MB. The build writes them
again only when this script changed. Each file is written under another name and
renamed when complete, so a write that was cut short is never taken for the
drawing.
"""
import os
import random
import sys

import ezdxf

NAME = "oeffnen_100000"
ENTITIES = 100000
# Of every hundred objects, in this order: the dimensions are the large ones (each
# has a block of its own), so there are fewer of them.
MIX = (("DIMENSION", 5), ("HATCH", 20), ("LINE", 27), ("LWPOLYLINE", 24), ("TEXT", 24))


def kind_of(index):
    place = index % 100
    for kind, share in MIX:
        if place < share:
            return kind
        place -= share
    raise AssertionError(index)


def add_object(msp, kind, index, rng):
    # A floor plan in millimetres: a room every 5 m, sides to a tenth of a millimetre.
    x, y = (index % 300) * 5000.0, (index // 300) * 5000.0
    w, h = round(rng.uniform(500, 4500), 1), round(rng.uniform(500, 4500), 1)
    corners = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    if kind == "LINE":
        msp.add_line((x, y), (x + w, y + h), dxfattribs={"layer": "Wand"})
    elif kind == "LWPOLYLINE":
        msp.add_lwpolyline(corners, close=True, dxfattribs={"layer": "Moebel"})
    elif kind == "HATCH":
        hatch = msp.add_hatch(color=2, dxfattribs={"layer": "Schraffur"})
        hatch.paths.add_polyline_path(corners, is_closed=True)
    elif kind == "DIMENSION":
        msp.add_linear_dim(base=(x + w / 2, y - 500), p1=(x, y), p2=(x + w, y),
                           dxfattribs={"layer": "Bemassung"}).render()
    elif index % 2:
        msp.add_text("Raum %d" % index, dxfattribs={"layer": "Text", "insert": (x, y + h / 2)})
    else:
        msp.add_mtext("Raum %d\\PFläche %.2f m²" % (index, w * h / 1e6),
                      dxfattribs={"layer": "Text", "insert": (x, y + h / 2)})


def save(doc, path, fmt):
    partial = path + ".partial"
    doc.saveas(partial, fmt=fmt)
    os.replace(partial, path)


def write_drawing(path, binary_path):
    rng = random.Random(17)
    doc = ezdxf.new("R2018", setup=True)
    doc.layers.add("Wand", color=1, lineweight=50)
    doc.layers.add("Schraffur", color=2)
    doc.layers.add("Bemassung", color=3, linetype="DASHED")
    doc.layers.add("Text", color=4)
    doc.layers.add("Moebel", color=6)
    doc.header["$CLAYER"] = "Wand"
    msp = doc.modelspace()
    for index in range(ENTITIES):
        add_object(msp, kind_of(index), index, rng)
    save(doc, binary_path, "bin")
    save(doc, path, "asc")


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, NAME + ".dxf")
    print("writing the drawing %s and its binary twin ..." % path, flush=True)
    write_drawing(path, os.path.join(folder, NAME + "_binaer.dxf"))


main()
