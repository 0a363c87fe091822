"""Drawings for the tests of LAYERVORGABEPRUEFEN, written by ezdxf (release 2018).

make_check_drawings.py FOLDER

FOLDER/bestand.dxf: hatches, dimensions, leaders with their texts, texts and
mtexts on many layers, some locked, frozen or off; lines, circles and a
multileader; a block holding a hatch and a text, with two references; a text and
a hatch in paper space.
FOLDER/leer.dxf: a drawing without objects.
FOLDER/gesperrt.dxf: hatches, a dimension and texts, all on locked layers.
FOLDER/texte.dxf: texts and mtexts longer and shorter than the list shows, one
with line breaks.
"""
import os
import sys

import ezdxf
from ezdxf.math import Vec2
from ezdxf.render import mleader

SQUARE = [(0, 0), (10, 0), (10, 10), (0, 10)]


def hatch(space, layer, x, color=None):
    attribs = {"layer": layer}
    if color is not None:
        attribs["color"] = color
    h = space.add_hatch(color=color or 256, dxfattribs=attribs)
    h.paths.add_polyline_path([(x + px, py) for px, py in SQUARE], is_closed=True)
    return h


def leader_with_text(msp, leader_layer, text_layer, x):
    text = msp.add_mtext("Hinweis %d" % x, dxfattribs={"layer": text_layer, "insert": (x, 40)})
    leader = msp.add_leader([(x, 30), (x + 5, 38), (x + 8, 38)],
                            dxfattribs={"layer": leader_layer})
    leader.dxf.annotation_type = 0
    leader.dxf.annotation_handle = text.dxf.handle
    return leader


def layers(doc):
    doc.layers.add("Wand", color=1)
    doc.layers.add("Schraffur", color=2)
    doc.layers.add("BEMASSUNG", color=3)
    doc.layers.add("Eis", color=4).freeze()
    doc.layers.add("Aus", color=5).off()
    doc.layers.add("Gesperrt", color=6).lock()
    doc.layers.add("Moebel", color=8)
    doc.header["$CLAYER"] = "Wand"


def bestand(folder):
    doc = ezdxf.new("R2018", setup=True)
    layers(doc)
    msp = doc.modelspace()
    # Hatches: two on the preset layer already, one with a colour of its own.
    hatch(msp, "Schraffur", 0)
    hatch(msp, "Schraffur", 20)
    hatch(msp, "0", 40)
    hatch(msp, "0", 60)
    hatch(msp, "Wand", 80, color=3)
    hatch(msp, "Eis", 100)
    hatch(msp, "Gesperrt", 120)
    # Dimensions of several kinds; the preset layer is there in other case.
    msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(10, 0), dxfattribs={"layer": "0"}).render()
    msp.add_aligned_dim(p1=(20, 0), p2=(30, 10), distance=2,
                        dxfattribs={"layer": "Wand"}).render()
    msp.add_radius_dim(center=(50, 50), radius=5, angle=45,
                       dxfattribs={"layer": "Aus"}).render()
    msp.add_angular_dim_3p(base=(70, 60), center=(70, 50), p1=(80, 50), p2=(70, 60),
                           dxfattribs={"layer": "BEMASSUNG"}).render()
    msp.add_arc_dim_3p(base=(90, 60), center=(90, 50), p1=(100, 50), p2=(90, 60),
                       dxfattribs={"layer": "Gesperrt"}).render()
    # Leaders: the text of the first lies on another layer than the leader.
    leader_with_text(msp, "Wand", "Moebel", 0)
    leader_with_text(msp, "BEMASSUNG", "BEMASSUNG", 20)
    msp.add_leader([(40, 30), (45, 38)], dxfattribs={"layer": "0"})
    # Texts and mtexts.
    msp.add_text("Wohnen", dxfattribs={"layer": "0", "insert": (0, 70)})
    msp.add_text("Küche", dxfattribs={"layer": "Wand", "insert": (20, 70)})
    msp.add_text("Bad", dxfattribs={"layer": "Wand", "insert": (40, 70)})
    msp.add_mtext("Flur", dxfattribs={"layer": "Aus", "insert": (60, 70)})
    msp.add_mtext("Keller", dxfattribs={"layer": "Gesperrt", "insert": (80, 70)})
    # Objects of other types.
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "Wand"})
    msp.add_circle((50, 50), 5, dxfattribs={"layer": "0"})
    msp.add_lwpolyline([(0, 0), (0, 80), (100, 80)], dxfattribs={"layer": "Moebel"})
    builder = msp.add_multileader_mtext("Standard", dxfattribs={"layer": "0"})
    builder.set_content("Notiz")
    builder.add_leader_line(mleader.ConnectionSide.left, [Vec2(120, 20)])
    builder.build(insert=Vec2(125, 25))
    # A block with a hatch and a text, shown twice.
    block = doc.blocks.new("Tisch")
    hatch(block, "0", 0)
    block.add_text("Tisch", dxfattribs={"layer": "0"})
    msp.add_blockref("Tisch", (150, 0), dxfattribs={"layer": "Moebel"})
    msp.add_blockref("Tisch", (170, 0), dxfattribs={"layer": "0"})
    # Paper space is no business of the check.
    layout = doc.layout("Layout1")
    layout.add_text("Plankopf", dxfattribs={"layer": "0"})
    hatch(layout, "0", 0)
    doc.saveas(os.path.join(folder, "bestand.dxf"))


def leer(folder):
    doc = ezdxf.new("R2018", setup=True)
    doc.saveas(os.path.join(folder, "leer.dxf"))


def gesperrt(folder):
    doc = ezdxf.new("R2018", setup=True)
    doc.layers.add("Alt", color=1).lock()
    doc.layers.add("Zu", color=2).lock()
    msp = doc.modelspace()
    hatch(msp, "Alt", 0)
    hatch(msp, "Zu", 20)
    msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(10, 0), dxfattribs={"layer": "Alt"}).render()
    msp.add_text("Alt", dxfattribs={"layer": "Zu"})
    msp.add_mtext("Zu", dxfattribs={"layer": "Alt"})
    doc.saveas(os.path.join(folder, "gesperrt.dxf"))


def texte(folder):
    doc = ezdxf.new("R2018", setup=True)
    msp = doc.modelspace()
    msp.add_text("Vierzig Zeichen genau: 12345678901234567", dxfattribs={"insert": (0, 0)})
    msp.add_text("Einundvierzig Zeichen: 123456789012345678", dxfattribs={"insert": (0, 10)})
    msp.add_mtext("Erste Zeile\\PZweite Zeile mit Umlauten: äöüß", dxfattribs={"insert": (0, 20)})
    msp.add_mtext("", dxfattribs={"insert": (0, 30)})
    doc.saveas(os.path.join(folder, "texte.dxf"))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    bestand(folder)
    leer(folder)
    gesperrt(folder)
    texte(folder)


main()
