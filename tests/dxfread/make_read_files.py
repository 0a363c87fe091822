"""Drawings for the DXF reader's tests, written by ezdxf (R12, R2000, R2013, R2018)
and by GDAL's ogr2ogr, each with a summary of what ezdxf reads from it.

make_read_files.py FOLDER

<name>_binaer.dxf is the drawing <name> of ezdxf as binary DXF. Every FOLDER/<name>.dxf gets FOLDER/<name>.txt: one tab-separated line per fact,
its texts as the bytes of the host's code page (Windows-1252), every character it lacks
as \\U+XXXX, as the reader gives them:
    header <name> <value>
    layer  <name> <colour> <linetype>
    ltype  <name>
    block  <name> <handles of its entities, blank-separated>
    entity <handle> <type> <layer> <owner handle or ->   (model space, in file order)
    text   <handle> <text of a TEXT or an MTEXT>
    xdata  <handle> <application> <its 1000 strings, joined by |>
    count  <type> <layer> <number of such entities in model space>
"""
import collections
import os
import subprocess
import sys

import ezdxf

PARTS = {"VERTEX", "SEQEND", "ATTRIB"}
LONG_TEXT = "Bemaßung über alle Länder " * 14 + "α–Ende"


def host_text(text):
    out = []
    for ch in text:
        try:
            out.append(ch.encode("cp1252").decode("latin-1"))
        except UnicodeEncodeError:
            out.append("\\U+%04X" % ord(ch))
    return "".join(out)


def add_layers(doc):
    doc.layers.add("Schraffur", color=1)
    doc.layers.add("Bemaßung", color=3, linetype="DASHED")
    doc.layers.add("Text α", color=5)
    doc.layers.add("Aus", color=4).off()
    doc.appids.new("DORQ")


def fill_r12(doc):
    msp = doc.modelspace()
    line = msp.add_line((0, 0), (10, 5), dxfattribs={"layer": "Schraffur"})
    line.set_xdata("DORQ", [(1000, "Grün α"), (1040, 2.5), (1070, 7)])
    msp.add_circle((3, 3), 2, dxfattribs={"layer": "Bemaßung"})
    msp.add_arc((1, 1), 4, 10, 80)
    msp.add_text("Größe Ä ö ü ß α", dxfattribs={"layer": "Text α"})
    msp.add_polyline2d([(0, 0), (4, 0), (4, 4)], dxfattribs={"layer": "Aus"})
    block = doc.blocks.new("Tür")
    block.add_line((0, 0), (1, 2))
    block.add_attdef("NR", (0, 0))
    insert = msp.add_blockref("Tür", (5, 5))
    insert.add_auto_attribs({"NR": "Tür 1"})
    msp.add_point((7, 7))


def fill_modern(doc):
    fill_r12(doc)
    msp = doc.modelspace()
    msp.add_mtext(LONG_TEXT, dxfattribs={"layer": "Text α"})
    msp.add_mtext("Kurz: Öl α", dxfattribs={"layer": "Text α"})
    hatch = msp.add_hatch(color=2, dxfattribs={"layer": "Schraffur"})
    hatch.paths.add_polyline_path([(0, 0), (3, 0), (3, 3), (0, 3)])
    hatch.paths.add_polyline_path([(1, 1), (2, 1), (2, 2)])
    dim = msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(5, 0), dxfattribs={"layer": "Bemaßung"})
    dim.render()
    msp.add_aligned_dim(p1=(0, 0), p2=(3, 4), distance=1, dxfattribs={"layer": "Bemaßung"}).render()
    msp.add_ellipse((0, 0), major_axis=(4, 1), ratio=0.5)
    msp.add_spline([(0, 0), (1, 2), (3, 1), (5, 4)])
    msp.add_lwpolyline([(0, 0), (2, 0), (2, 2), (0, 2)], close=True)


def summary(path, owners=True):
    """owners: whether the file gives its entities' owners (GDAL's leaves them out,
    ezdxf then takes model space)."""
    doc = ezdxf.readfile(path)
    with open(path, "rb") as raw:
        # ezdxf adds the layer Defpoints to a drawing that lacks it.
        has_defpoints = b"Defpoints" in raw.read()
    lines = []
    for name in ("$ACADVER", "$DWGCODEPAGE", "$HANDSEED", "$CLAYER"):
        if name in doc.header:
            lines.append(["header", name, host_text(str(doc.header[name]))])
    for layer in doc.layers:
        if layer.dxf.name == "Defpoints" and not has_defpoints:
            continue
        lines.append(["layer", host_text(layer.dxf.name), str(layer.dxf.color),
                      host_text(layer.dxf.get("linetype", "Continuous"))])
    for ltype in doc.linetypes:
        lines.append(["ltype", host_text(ltype.dxf.name)])
    for block in doc.blocks:
        if block.is_any_layout:
            continue
        handles = " ".join(e.dxf.handle for e in block if e.dxftype() not in PARTS)
        lines.append(["block", host_text(block.name), handles])
    counts = collections.Counter()
    for entity in doc.modelspace():
        owner = entity.dxf.get("owner") if owners and doc.dxfversion > "AC1009" else None
        layer = host_text(entity.dxf.get("layer", "0"))
        lines.append(["entity", entity.dxf.handle, entity.dxftype(), layer, owner or "-"])
        counts[(entity.dxftype(), layer)] += 1
        if entity.dxftype() == "TEXT":
            lines.append(["text", entity.dxf.handle, host_text(entity.dxf.text)])
        if entity.dxftype() == "MTEXT":
            lines.append(["text", entity.dxf.handle, host_text(entity.text)])
        if entity.has_xdata("DORQ"):
            strings = [v for c, v in entity.get_xdata("DORQ") if c == 1000]
            lines.append(["xdata", entity.dxf.handle, "DORQ", host_text("|".join(strings))])
    for (kind, layer), number in sorted(counts.items()):
        lines.append(["count", kind, layer, str(number)])
    text = "".join("\t".join(line) + "\n" for line in lines)
    with open(os.path.splitext(path)[0] + ".txt", "wb") as out:
        out.write(text.encode("latin-1"))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    # The same dates and identifiers in every save, so that a drawing's text and
    # binary files hold the same groups.
    ezdxf.options.write_fixed_meta_data_for_testing = True
    for name, version, fill in (("r12", "R12", fill_r12), ("r2000", "R2000", fill_modern),
                                ("r2013", "R2013", fill_modern), ("r2018", "R2018", fill_modern)):
        doc = ezdxf.new(version, setup=True)
        add_layers(doc)
        fill(doc)
        path = os.path.join(folder, name + ".dxf")
        doc.saveas(path)
        summary(path)
        binary = os.path.join(folder, name + "_binaer.dxf")
        doc.saveas(binary, fmt="bin")
        summary(binary)
    source = os.path.join(folder, "orte.csv")
    with open(source, "w", encoding="utf-8") as out:
        # GDAL puts a feature on the layer its field Layer names.
        out.write("WKT,Layer\n")
        out.write('"POINT (1 2)",Köln\n')
        out.write('"LINESTRING (0 0,3 4,5 1)",Straße\n')
        out.write('"POLYGON ((0 0,4 0,4 4,0 0))",Fläche α\n')
    target = os.path.join(folder, "gdal.dxf")
    if os.path.exists(target):
        os.remove(target)
    subprocess.run(["ogr2ogr", "-f", "DXF", target, source], check=True)
    summary(target, owners=False)


if __name__ == "__main__":
    main()
