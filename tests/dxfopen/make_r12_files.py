"""Drawings of release 12 and older for the R12 save tests: one of ezdxf with
every kind of entity that release has, with Z coordinates and extrusions, and an
AC1003-style file written by hand (no $ACADVER, no handles, an old HEADER).

make_r12_files.py FOLDER

Writes FOLDER/alle_r12.dxf and FOLDER/alt_ac1003.dxf, and FOLDER/spaet_<release>.dxf
of R2000 and R2018, saved as R12 through SAVEAS: what R12 holds (a light polyline
with bulges and widths among it) and what it does not (a spline, an ellipse, an
mtext).
"""
import os
import sys

import ezdxf

DOWN = (0, 0, -1)
TILTED = (0.3, 0.4, 0.866)


def every_kind(path):
    doc = ezdxf.new("R12")
    doc.layers.add("Kanten", color=1)
    doc.layers.add("Flächen", color=3, linetype="DASHED")
    doc.layers.add("Text", color=5)
    doc.styles.new("Formen", dxfattribs={"font": "ltypeshp.shx", "flags": 1})
    msp = doc.modelspace()
    msp.add_line((0, 0, 1.5), (10, 5, -2.25), dxfattribs={"layer": "Kanten"})
    msp.add_point((7, 7, 3), dxfattribs={"layer": "Kanten"})
    msp.add_circle((3, 3, 1), 2, dxfattribs={"extrusion": DOWN, "color": 6})
    msp.add_arc((1, 1, 2), 4, 10, 80, dxfattribs={"extrusion": TILTED})
    msp.add_text("Höhe", dxfattribs={"insert": (0, -3, 4), "layer": "Text", "height": 2,
                                     "rotation": 15})
    msp.add_solid([(0, 10), (4, 10), (0, 14), (4, 14)], dxfattribs={"layer": "Flächen",
                                                                    "elevation": 0.5})
    msp.add_trace([(10, 10), (14, 10), (10, 12), (14, 12)], dxfattribs={"layer": "Flächen"})
    msp.add_3dface([(0, 0, 0), (4, 0, 1), (4, 4, 2), (0, 4, 1)],
                   dxfattribs={"layer": "Flächen"})
    msp.add_shape("TRACK1", (20, 20), 2.0, dxfattribs={"layer": "Kanten"})
    msp.add_polyline2d([(0, 0), (4, 0, 0, 0, 0.5), (4, 4)], format="xyseb",
                       dxfattribs={"layer": "Kanten", "elevation": (0, 0, 2.5),
                                   "extrusion": DOWN})
    msp.add_polyline2d([(30, 0), (34, 0), (34, 4)], close=True,
                       dxfattribs={"default_start_width": 0.25,
                                                       "default_end_width": 0.25})
    msp.add_polyline3d([(0, 20, 0), (5, 20, 3), (5, 25, 6)], dxfattribs={"layer": "Kanten"})
    mesh = msp.add_polymesh((3, 3), dxfattribs={"layer": "Flächen"})
    for m in range(3):
        for n in range(3):
            mesh.set_mesh_vertex((m, n), (40 + m, n, (m * n) / 2))
    face = msp.add_polyface(dxfattribs={"layer": "Flächen"})
    face.append_face([(50, 0, 0), (52, 0, 0), (52, 2, 1), (50, 2, 1)])
    face.append_face([(52, 0, 0), (54, 0, 2), (54, 2, 2), (52, 2, 1)])
    block = doc.blocks.new("Schild")
    block.add_line((0, 0), (4, 0))
    block.add_circle((2, 1), 1, dxfattribs={"extrusion": DOWN})
    block.add_attdef("NR", (0, -1), dxfattribs={"height": 0.5})
    block.add_attdef("NAME", (0, -2), dxfattribs={"height": 0.5})
    insert = msp.add_blockref("Schild", (60, 10, 1), dxfattribs={"layer": "Text",
                                                                 "rotation": 30,
                                                                 "xscale": 2})
    insert.add_auto_attribs({"NR": "17", "NAME": "Tür"})
    msp.add_blockref("Schild", (70, 10), dxfattribs={"extrusion": DOWN})
    doc.saveas(path)


def later(path, version):
    doc = ezdxf.new(version)
    # In millimetres, as dxf2pdf's page is given (ezdxf's default is metres).
    doc.units = 4
    doc.layers.add("Kanten", color=1)
    msp = doc.modelspace()
    msp.add_line((0, 0, 1), (10, 5, 2), dxfattribs={"layer": "Kanten"})
    msp.add_circle((3, 3), 2, dxfattribs={"color": 6})
    msp.add_lwpolyline([(0, 10, 0, 0, 0.5), (5, 10, 0.2, 0.4, 0), (5, 15, 0, 0, -1)],
                       format="xyseb", dxfattribs={"layer": "Kanten", "elevation": 1.5})
    msp.add_lwpolyline([(20, 0), (24, 0), (24, 4), (20, 4)], close=True,
                       dxfattribs={"const_width": 0.3})
    msp.add_text("Schild", dxfattribs={"insert": (0, -3), "height": 2})
    block = doc.blocks.new("Marke")
    block.add_circle((0, 0), 1)
    block.add_attdef("NR", (0, -1.5), dxfattribs={"height": 0.5})
    block.add_ellipse((0, 0), (2, 0), 0.5)
    msp.add_blockref("Marke", (30, 10)).add_auto_attribs({"NR": "4"})
    msp.add_spline([(0, 20), (5, 25), (10, 20), (15, 25)])
    msp.add_ellipse((40, 0), (5, 0), 0.5)
    msp.add_mtext("Zwei\\PZeilen", dxfattribs={"insert": (40, 10), "char_height": 2})
    doc.saveas(path)


# As a program of the time wrote it: a header of a few variables and no $ACADVER,
# no handles, layers and linetypes only (one of colour 0, which a layer cannot
# have), a block, entities with elevation and thickness and full 3D points.
AC1003 = """  0
SECTION
  2
HEADER
  9
$INSBASE
 10
0.0
 20
0.0
 30
0.0
  9
$EXTMIN
 10
0.0
 20
0.0
  9
$EXTMAX
 10
40.0
 20
30.0
  9
$LIMMAX
 10
420.0
 20
297.0
  9
$ELEVATION
 40
0.0
  9
$CLAYER
  8
0
  0
ENDSEC
  0
SECTION
  2
TABLES
  0
TABLE
  2
LTYPE
 70
1
  0
LTYPE
  2
CONTINUOUS
 70
0
  3
Solid line
 72
65
 73
0
 40
0.0
  0
ENDTAB
  0
TABLE
  2
LAYER
 70
3
  0
LAYER
  2
0
 70
0
 62
7
  6
CONTINUOUS
  0
LAYER
  2
WAND
 70
0
 62
1
  6
CONTINUOUS
  0
LAYER
  2
OHNEFARBE
 70
0
 62
0
  6
CONTINUOUS
  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
BLOCKS
  0
BLOCK
  8
0
  2
KREUZ
 70
0
 10
0.0
 20
0.0
  0
LINE
  8
0
 10
-1.0
 20
0.0
 11
1.0
 21
0.0
  0
LINE
  8
0
 10
0.0
 20
-1.0
 11
0.0
 21
1.0
  0
ENDBLK
  8
0
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
LINE
  8
WAND
 10
0.0
 20
0.0
 30
2.5
 11
40.0
 21
0.0
 31
2.5
  0
LINE
  8
WAND
 38
1.0
 39
3.0
 10
40.0
 20
0.0
 11
40.0
 21
30.0
  0
CIRCLE
  8
0
 10
20.0
 20
15.0
 30
1.0
 40
5.0
  0
ARC
  8
WAND
 10
10.0
 20
10.0
 40
4.0
 50
0.0
 51
90.0
  0
POINT
  8
OHNEFARBE
 10
5.0
 20
5.0
 30
7.0
  0
TEXT
  8
0
 10
2.0
 20
25.0
 40
2.5
  1
ALT
  0
INSERT
  8
WAND
  2
KREUZ
 10
30.0
 20
20.0
 41
2.0
 42
2.0
 50
45.0
  0
SOLID
  8
WAND
 10
0.0
 20
28.0
 11
2.0
 21
28.0
 12
0.0
 22
30.0
 13
2.0
 23
30.0
  0
ENDSEC
  0
EOF
"""


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    every_kind(os.path.join(folder, "alle_r12.dxf"))
    for version in ("R2000", "R2018"):
        later(os.path.join(folder, "spaet_%s.dxf" % version.lower()), version)
    with open(os.path.join(folder, "alt_ac1003.dxf"), "w", newline="\r\n") as out:
        out.write(AC1003)


main()
