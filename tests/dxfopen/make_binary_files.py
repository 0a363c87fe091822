"""Drawings of ezdxf in R12, R2000, R2013 and R2018, each as ASCII and as binary
DXF of the same groups, for OPEN and SAVE of binary DXF.

make_binary_files.py FOLDER

Writes FOLDER/<name>.dxf and FOLDER/<name>_bin.dxf for the names r12, r2000,
r2013, r2018: layers, lines, circles, arcs, texts with umlauts, a polyline, a
block with an insert, extended data with binary data (1004); from R2000 on an
MTEXT, a hatch, an LWPOLYLINE, a spline and an XRECORD of binary data (310).
"""
import os
import sys

import ezdxf

APP = "DORQ_BINAER"


def fill(doc):
    doc.header["$INSUNITS"] = 4
    doc.layers.add("Schraffur", color=1)
    doc.layers.add("Bemaßung", color=3, linetype="DASHED")
    doc.appids.new(APP)
    msp = doc.modelspace()
    line = msp.add_line((0.1, 0.2, 0.3), (10 / 3, 5e-7), dxfattribs={"layer": "Schraffur"})
    line.set_xdata(APP, [(1000, "Prüfung"), (1004, bytes(range(0, 256, 5))), (1040, 2.5),
                         (1070, -7), (1071, 123456)])
    msp.add_circle((3, 3), 2, dxfattribs={"layer": "Bemaßung", "color": 6})
    msp.add_arc((1, 1), 4, 10, 80)
    msp.add_text("Größe Äpfel", dxfattribs={"layer": "Bemaßung", "insert": (0, -3)})
    msp.add_polyline2d([(0, 0), (4, 0), (4, 4)], dxfattribs={"layer": "Schraffur"})
    block = doc.blocks.new("Fenster")
    block.add_line((0, 0), (1, 1))
    msp.add_blockref("Fenster", (20, 0), dxfattribs={"layer": "Schraffur"})
    if doc.dxfversion <= "AC1009":
        return
    msp.add_mtext("Zeile eins\\PZeile zwei äöü", dxfattribs={"insert": (2, 8)})
    hatch = msp.add_hatch(color=2, dxfattribs={"layer": "Schraffur"})
    hatch.paths.add_polyline_path([(30, 0), (40, 0), (40, 10), (30, 10)], is_closed=True)
    msp.add_lwpolyline([(0, 0), (5, 0), (5, 5)], dxfattribs={"layer": "Bemaßung"})
    msp.add_spline([(0, 0), (2, 3), (5, 1), (8, 4)])
    record = doc.objects.add_xrecord(doc.rootdict.dxf.handle)
    record.reset([(1, "Vorschau"), (310, bytes(range(200))), (90, -1)])


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    # The same dates and identifiers in both saves of a drawing.
    ezdxf.options.write_fixed_meta_data_for_testing = True
    for name, version in (("r12", "R12"), ("r2000", "R2000"), ("r2013", "R2013"),
                          ("r2018", "R2018")):
        doc = ezdxf.new(version, setup=True)
        fill(doc)
        doc.saveas(os.path.join(folder, name + ".dxf"))
        doc.saveas(os.path.join(folder, name + "_bin.dxf"), fmt="bin")


if __name__ == "__main__":
    main()
