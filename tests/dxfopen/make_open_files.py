"""Drawings for the OPEN tests, written by ezdxf (R12, R2000, R2013, R2018), each
with what ezdxf reads from it; and two whose entities have no handles: one that
ezdxf's R12 writer writes (no handles at all), one with a $HANDSEED and a single
entity with a handle.

make_open_files.py FOLDER

FOLDER/<release>.dxf gets FOLDER/<release>.txt, in Windows-1252, one tab-separated
line per fact:
    clayer <name>
    layer  <name> <colour> <off> <frozen> <locked> <linetype> <lineweight> <plot> <description>
    entity <handle> <type> <layer>            (model space, in file order)
"""
import os
import sys

import ezdxf
from ezdxf.addons import r12writer
from ezdxf.math import Vec2
from ezdxf.render import mleader


def add_layers(doc, modern):
    doc.layers.add("Schraffur", color=1)
    dim = doc.layers.add("Bemaßung", color=3, linetype="DASHED")
    doc.layers.add("Text", color=5).lock()
    doc.layers.add("Aus", color=4).off()
    doc.layers.add("Gefroren", color=6).freeze()
    if modern:
        dim.dxf.lineweight = 35
        dim.dxf.plot = 0
        dim.description = "Maße über alles"
    doc.header["$CLAYER"] = "Bemaßung"


def fill(doc, modern):
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 5), dxfattribs={"layer": "Schraffur"})
    msp.add_circle((3, 3), 2, dxfattribs={"layer": "Bemaßung"})
    msp.add_arc((1, 1), 4, 10, 80)
    msp.add_text("Größe", dxfattribs={"layer": "Text"})
    msp.add_point((7, 7), dxfattribs={"layer": "Nirgends"})
    msp.add_polyline2d([(0, 0), (4, 0), (4, 4)], dxfattribs={"layer": "Aus"})
    doc.layout("Layout1").add_line((0, 0), (1, 1))
    if not modern:
        return
    msp.add_lwpolyline([(0, 0), (5, 0), (5, 5)], dxfattribs={"layer": "Gefroren"})
    msp.add_mtext("Zeile eins\\PZeile zwei", dxfattribs={"layer": "Text", "insert": (2, 8)})
    hatch = msp.add_hatch(color=2, dxfattribs={"layer": "Schraffur"})
    hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
    dim = msp.add_linear_dim(base=(0, 12), p1=(0, 10), p2=(10, 10),
                             dxfattribs={"layer": "Bemaßung"})
    dim.render()
    msp.add_leader([(0, 0), (3, 3), (6, 3)], dxfattribs={"layer": "Bemaßung"})
    builder = msp.add_multileader_mtext("Standard", dxfattribs={"layer": "Text"})
    builder.set_content("Hinweis")
    builder.add_leader_line(mleader.ConnectionSide.left, [Vec2(20, 20)])
    builder.build(insert=Vec2(25, 25))


def summary(doc):
    lines = ["clayer\t%s" % doc.header.get("$CLAYER", "0")]
    for layer in doc.layers:
        modern = doc.dxfversion > "AC1009"
        description = layer.description if modern else ""
        lines.append("\t".join(str(v) for v in (
            "layer", layer.dxf.name, abs(layer.dxf.color), int(layer.is_off()),
            int(layer.is_frozen()), int(layer.is_locked()), layer.dxf.linetype,
            layer.dxf.get("lineweight", -3) if modern else -3,
            layer.dxf.get("plot", 1) if modern else 1, description)))
    for e in doc.modelspace():
        lines.append("entity\t%s\t%s\t%s" % (e.dxf.handle, e.dxftype(), e.dxf.layer))
    return lines


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, version in (("r12", "R12"), ("r2000", "R2000"), ("r2013", "R2013"),
                          ("r2018", "R2018")):
        doc = ezdxf.new(version, setup=True)
        modern = version != "R12"
        add_layers(doc, modern)
        fill(doc, modern)
        path = os.path.join(folder, name + ".dxf")
        doc.saveas(path)
        # What the file holds, as ezdxf reads it back.
        read = ezdxf.readfile(path)
        with open(os.path.join(folder, name + ".txt"), "w", encoding="cp1252") as out:
            out.write("\n".join(summary(read)) + "\n")
    with r12writer(os.path.join(folder, "ohne_handles.dxf")) as dxf:
        dxf.add_line((0, 0), (10, 5), layer="Schraffur")
        dxf.add_line((1, 0), (11, 5), layer="Schraffur")
        dxf.add_circle((3, 3), 2, layer="Bemaßung")
        dxf.add_text("Größe", insert=(2, 2), layer="Text")
        dxf.add_polyline_2d([(0, 0), (4, 0), (4, 4)], layer="Aus")
        dxf.add_point((7, 7))
    with open(os.path.join(folder, "handseed.dxf"), "w") as out:
        out.write("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n"
                  "  9\n$HANDSEED\n  5\n100\n  0\nENDSEC\n"
                  "  0\nSECTION\n  2\nENTITIES\n"
                  "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
                  "  0\nLINE\n  5\n2A\n  8\n0\n 10\n0\n 20\n0\n 11\n2\n 21\n2\n"
                  "  0\nCIRCLE\n  8\n0\n 10\n0\n 20\n0\n 40\n1\n"
                  "  0\nENDSEC\n  0\nEOF\n")
    def entity(kind, handle, *groups):
        return "  0\n%s\n  5\n%s\n  8\n0\n%s" % (kind, handle, "".join(
            "%3d\n%s\n" % group for group in groups))
    leader_points = ((10, "0"), (20, "0"), (10, "5"), (20, "5"))
    with open(os.path.join(folder, "anmerkungen.dxf"), "w") as out:
        out.write("  0\nSECTION\n  2\nENTITIES\n" +
                  entity("LEADER", "10", *leader_points, (340, "20")) +
                  entity("TEXT", "20", (10, "5"), (20, "5"), (40, "1"), (1, "danach")) +
                  entity("TEXT", "21", (10, "5"), (20, "5"), (40, "1"), (1, "davor")) +
                  entity("LEADER", "11", *leader_points, (340, "21")) +
                  entity("LEADER", "12", *leader_points, (340, "FF")) +
                  entity("LEADER", "13", *leader_points) +
                  "  0\nENDSEC\n  0\nEOF\n")
    with open(os.path.join(folder, "kaputt.dxf"), "w") as out:
        out.write("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nkeine Zahl\n")


main()
