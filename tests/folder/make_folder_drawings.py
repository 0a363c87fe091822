"""Drawings for the check of a folder (LAYERVORGABEORDNER), written by ezdxf.

make_folder_drawings.py FOLDER

FOLDER/stapel/: the folder the check runs over, with its subfolder unter/:
  plan-r12.dxf, plan-r2000.dxf, plan-r2013.dxf, plan-r2018.dxf  texts and
      dimensions (and from R2000 on hatches and mtexts) off their preset layers,
      some on a locked layer, one text on a frozen layer;
  gesperrt.dxf     objects only on a locked layer;
  kaputt.dxf       a drawing cut short in the middle;
  schreibgeschuetzt.dxf  a drawing to tidy that is read-only;
  ordnung.dxf      everything on its preset layer already;
  notiz.txt        no drawing;
  unter/plan-unter.dxf  a drawing to tidy in the subfolder.
FOLDER/originale/: a copy of each drawing as written, under its path below stapel/.
FOLDER/offen.dxf: the drawing the session has open while it checks the folder.
"""
import os
import shutil
import stat
import sys

import ezdxf

SQUARE = [(0, 0), (10, 0), (10, 10), (0, 10)]


def layers(doc):
    doc.layers.add("Wand", color=1)
    doc.layers.add("Alt", color=2).lock()
    doc.layers.add("Eis", color=4).freeze()


def plan(path, release, extra=0):
    doc = ezdxf.new(release, setup=True)
    layers(doc)
    msp = doc.modelspace()
    modern = release != "R12"
    for k in range(3 + extra):
        msp.add_text("Raum %d" % k, dxfattribs={"layer": "Wand", "insert": (k * 20, 70)})
    msp.add_text("Alt", dxfattribs={"layer": "Alt", "insert": (0, 90)})
    msp.add_text("Eis", dxfattribs={"layer": "Eis", "insert": (20, 90)})
    msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(10, 0), dxfattribs={"layer": "Wand"}).render()
    msp.add_linear_dim(base=(20, -10), p1=(20, 0), p2=(30, 0), dxfattribs={"layer": "0"}).render()
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "Wand"})
    if modern:
        h = msp.add_hatch(dxfattribs={"layer": "Wand"})
        h.paths.add_polyline_path(SQUARE, is_closed=True)
        h = msp.add_hatch(dxfattribs={"layer": "Schraffur"})
        h.paths.add_polyline_path([(x + 20, y) for x, y in SQUARE], is_closed=True)
        msp.add_mtext("Hinweis\\Pzweite Zeile", dxfattribs={"layer": "0", "insert": (0, 50)})
    doc.saveas(path)


def gesperrt(path):
    doc = ezdxf.new("R2018", setup=True)
    doc.layers.add("Alt", color=2).lock()
    msp = doc.modelspace()
    msp.add_text("Alt", dxfattribs={"layer": "Alt"})
    h = msp.add_hatch(dxfattribs={"layer": "Alt"})
    h.paths.add_polyline_path(SQUARE, is_closed=True)
    doc.saveas(path)


def ordnung(path):
    doc = ezdxf.new("R2018", setup=True)
    msp = doc.modelspace()
    msp.add_text("Ordnung", dxfattribs={"layer": "Text"})
    msp.add_line((0, 0), (1, 1), dxfattribs={"layer": "0"})
    doc.saveas(path)


def kaputt(path, source):
    with open(source, "rb") as f:
        data = f.read()
    with open(path, "wb") as f:
        f.write(data[: len(data) // 2])


def main():
    root = sys.argv[1]
    stapel = os.path.join(root, "stapel")
    originale = os.path.join(root, "originale")
    for folder in (stapel, originale):
        if os.path.isdir(folder):
            for base, dirs, files in os.walk(folder):
                for name in files:
                    os.chmod(os.path.join(base, name), stat.S_IWUSR | stat.S_IRUSR)
            shutil.rmtree(folder)
    os.makedirs(os.path.join(stapel, "unter"))
    for release in ("R12", "R2000", "R2013", "R2018"):
        plan(os.path.join(stapel, "plan-%s.dxf" % release.lower()), release)
    plan(os.path.join(stapel, "schreibgeschuetzt.dxf"), "R2018")
    plan(os.path.join(stapel, "unter", "plan-unter.dxf"), "R2013", extra=2)
    gesperrt(os.path.join(stapel, "gesperrt.dxf"))
    ordnung(os.path.join(stapel, "ordnung.dxf"))
    kaputt(os.path.join(stapel, "kaputt.dxf"), os.path.join(stapel, "plan-r2018.dxf"))
    with open(os.path.join(stapel, "notiz.txt"), "w") as f:
        f.write("keine Zeichnung\n")
    shutil.copytree(stapel, originale)
    os.chmod(os.path.join(stapel, "schreibgeschuetzt.dxf"), stat.S_IRUSR | stat.S_IRGRP)
    plan(os.path.join(root, "offen.dxf"), "R2018")


main()
