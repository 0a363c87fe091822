"""Drawings for the round trip of OPEN and SAVE, written by ezdxf (R12, R2000,
R2013, R2018) and by GDAL's ogr2ogr, with everything the host does not model:
splines, ellipses, block definitions with inserts (one block holding a hatch,
one an attribute definition, shown with its attribute),
3D faces, extended data (also on the entities the round trip changes), comments
(group 999) of objects it leaves alone, texts with characters outside Windows-1252, dimensions,
leaders, mtext, an entity of paper space.

make_round_trip_files.py FOLDER

Writes FOLDER/<name>.dxf for the names ezdxf_r12, ezdxf_r2000, ezdxf_r2000_1251
(its texts in code page 1251), ezdxf_r2013, ezdxf_r2018 and gdal, and the forms of
kept_forms.py made from them: vorschau_r2018, namen_r2000, klasse_r2013,
kennungen_r2018 (with kennungen_r2018_gegeben), nur_entities and ohne_kennungen
(with ohne_kennungen_gegeben, from nur_entities_quelle), ohne_kopf_r2018 (with
ohne_kopf_r2018_gegeben),
kopf_dxflib_r2000 and tabellen_r2013.
"""
import json
import os
import subprocess
import sys

import ezdxf
from ezdxf.math import Vec2

import kept_forms

APP = "DORQ_PRUEFUNG"


def special_layer(doc):
    # A name outside Windows-1252 only where the file holds UTF-8; before that,
    # ezdxf's own audit calls the \\U+ form of a layer name invalid.
    return "Δ Sonder" if doc.dxfversion >= "AC1021" else "Sonder äöü"


def add_layers(doc):
    doc.layers.add("Schraffur", color=1)
    doc.layers.add("Bemaßung", color=3, linetype="DASHED")
    doc.layers.add(special_layer(doc), color=4)
    doc.layers.add("Gesperrt", color=5).lock()
    doc.header["$CLAYER"] = "Bemaßung"


def fill_common(doc):
    msp = doc.modelspace()
    doc.appids.new(APP)
    line = msp.add_line((0, 0), (10, 5), dxfattribs={"layer": "Schraffur"})
    line.set_xdata(APP, [(1000, "Prüfung"), (1040, 2.5), (1070, 7)])
    circle = msp.add_circle((3, 3), 2, dxfattribs={"layer": "Bemaßung", "color": 6})
    circle.set_xdata(APP, [(1000, "Kreis"), (1070, 3)])
    msp.add_arc((1, 1), 4, 10, 80)
    msp.add_text("Größe Δ€", dxfattribs={"layer": special_layer(doc), "insert": (0, -3)})
    msp.add_3dface([(0, 0, 0), (4, 0, 1), (4, 4, 2), (0, 4, 1)],
                   dxfattribs={"layer": "Schraffur"})
    msp.add_polyline2d([(0, 0), (4, 0), (4, 4)], dxfattribs={"layer": "Gesperrt"})
    block = doc.blocks.new("Fenster")
    block.add_line((0, 0), (1, 1))
    block.add_circle((0.5, 0.5), 0.25)
    msp.add_blockref("Fenster", (20, 0), dxfattribs={"layer": "Schraffur"})
    msp.add_blockref("Fenster", (22, 0), dxfattribs={"layer": "Bemaßung"})
    dim = msp.add_linear_dim(base=(0, 12), p1=(0, 10), p2=(10, 10),
                             dxfattribs={"layer": "Bemaßung"})
    dim.render()
    # A block with an attribute definition, shown with its attribute.
    sign = doc.blocks.new("Schild")
    sign.add_lwpolyline([(0, 0), (4, 0), (4, 1), (0, 1)], close=True) \
        if doc.dxfversion > "AC1009" else sign.add_line((0, 0), (4, 0))
    sign.add_attdef("NAME", (0.2, 0.2), dxfattribs={"height": 0.5})
    msp.add_blockref("Schild", (0, 20), dxfattribs={"layer": "Schraffur"}).add_auto_attribs(
        {"NAME": "Flur Süd"})
    doc.layout("Layout1").add_line((0, 0), (1, 1))


def fill_modern(doc):
    msp = doc.modelspace()
    msp.add_spline([(0, 0), (2, 3), (5, 1), (8, 4)], dxfattribs={"layer": "Schraffur"})
    msp.add_ellipse((15, 15), major_axis=(4, 0), ratio=0.5, dxfattribs={"layer": special_layer(doc)})
    msp.add_lwpolyline([(0, 0), (5, 0), (5, 5)], dxfattribs={"layer": "Schraffur"})
    msp.add_mtext("Zeile eins\\PZeile zwei äöü Δ",
                  dxfattribs={"layer": special_layer(doc), "insert": (2, 8)})
    hatch = msp.add_hatch(color=2, dxfattribs={"layer": "Schraffur"})
    hatch.paths.add_polyline_path([(30, 0), (40, 0), (40, 10), (30, 10)], is_closed=True)
    block = doc.blocks.new("Schraffiert")
    inner = block.add_hatch(color=3)
    inner.set_pattern_fill("ANSI31", scale=0.5)
    inner.paths.add_polyline_path([(0, 0), (2, 0), (2, 2), (0, 2)], is_closed=True)
    block.add_lwpolyline([(0, 0), (2, 0), (2, 2), (0, 2)], close=True)
    msp.add_blockref("Schraffiert", (25, 5), dxfattribs={"layer": "Schraffur"})
    msp.add_leader([(0, 0), (3, 3), (6, 3)], dxfattribs={"layer": "Bemaßung"})
    msp.add_radius_dim(center=(3, 3), radius=2, angle=45,
                       dxfattribs={"layer": "Bemaßung"}).render()


def fill_cyrillic(doc):
    msp = doc.modelspace()
    doc.layers.add("Слой", color=2)
    doc.layers.add("Штриховка", color=1)
    msp.add_text("Привет, мир", dxfattribs={"layer": "Слой"})
    msp.add_line((0, 0), (10, 5), dxfattribs={"layer": "Слой"})
    msp.add_circle((3, 3), 2, dxfattribs={"layer": "Штриховка"})
    msp.add_spline([(0, 0), (2, 3), (5, 1), (8, 4)], dxfattribs={"layer": "Слой"})
    block = doc.blocks.new("Окно")
    block.add_line((0, 0), (1, 1))
    msp.add_blockref("Окно", (20, 0), dxfattribs={"layer": "Слой"})
    hatch = msp.add_hatch(color=3, dxfattribs={"layer": "Штриховка"})
    hatch.paths.add_polyline_path([(30, 0), (40, 0), (40, 10), (30, 10)], is_closed=True)


def with_comments(path):
    """The file with comments (group 999) before its first section, in its header,
    in a layer record and in the first TEXT entity, none of which the round trip
    changes; each after the group 0 of its object (after the value of the header's
    variable), so that it lies inside it."""
    with open(path, "rb") as dxf:
        lines = dxf.read().split(b"\n")
    pairs = [(lines[i], lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    comments = [b"Kommentar vor dem ersten Abschnitt"]
    out = []
    in_table = False
    wanted = {"header", "layer", "text"}
    for at, (code, value) in enumerate(pairs):
        code, value = code.strip(), value.strip()
        out.append(at)
        if code == b"0" and value == b"TABLE":
            in_table = True
        if code == b"9" and value == b"$ACADVER" and "header" in wanted:
            comments.append(b"Kommentar im Kopf")
            out.append((at + 1, comments[-1]))
            wanted.discard("header")
        # The first layer record, not the table's head (whose group 2 is LAYER too).
        elif code == b"0" and value == b"LAYER" and in_table and "layer" in wanted:
            comments.append(b"Kommentar in einem Layer")
            out.append((None, comments[-1]))
            wanted.discard("layer")
        elif code == b"0" and value == b"TEXT" and "text" in wanted:
            comments.append(b"Kommentar in einem Text")
            out.append((None, comments[-1]))
            wanted.discard("text")
    # A comment (after, pair) goes after the pair "after" when it names one.
    order, pending = [(b"999", comments[0])], {}
    for item in out:
        if isinstance(item, tuple):
            after, text = item
            if after is None:
                order.append((b"999", text))
            else:
                pending[after] = text
        else:
            order.append(pairs[item])
            if item in pending:
                order.append((b"999", pending.pop(item)))
    with open(path, "wb") as dxf:
        dxf.write(b"".join(code + b"\n" + value + b"\n" for code, value in order))


def write_ezdxf(folder):
    for name, version, encoding in (("ezdxf_r12", "R12", None), ("ezdxf_r2000", "R2000", None),
                                    ("ezdxf_r2000_1251", "R2000", "cp1251"),
                                    ("ezdxf_r2013", "R2013", None),
                                    ("ezdxf_r2018", "R2018", None)):
        doc = ezdxf.new(version, setup=True)
        # Millimetres, as the host draws (ezdxf's default, metres, makes LibreCAD's
        # page a thousand times too large).
        doc.header["$INSUNITS"] = 4
        if encoding:
            # Texts in the Cyrillic code page, which $DWGCODEPAGE names; ezdxf
            # cannot read back its own file of that page with German names in it.
            doc.encoding = encoding
            fill_cyrillic(doc)
        else:
            add_layers(doc)
            fill_common(doc)
            if version != "R12":
                fill_modern(doc)
        doc.saveas(os.path.join(folder, name + ".dxf"))
        with_comments(os.path.join(folder, name + ".dxf"))


def write_gdal(folder):
    features = [
        ("Straße", {"type": "LineString", "coordinates": [[0, 0], [10, 5], [20, 0]]}),
        ("Straße", {"type": "Point", "coordinates": [3, 4]}),
        ("Gebäude", {"type": "Polygon",
                     "coordinates": [[[0, 0], [6, 0], [6, 4], [0, 4], [0, 0]]]}),
        ("Gebäude", {"type": "LineString", "coordinates": [[1, 1], [2, 2]]}),
    ]
    source = {"type": "FeatureCollection", "features": [
        {"type": "Feature", "properties": {"Layer": layer}, "geometry": geometry}
        for layer, geometry in features]}
    path = os.path.join(folder, "gdal.geojson")
    with open(path, "w", encoding="utf-8") as out:
        json.dump(source, out, ensure_ascii=False)
    target = os.path.join(folder, "gdal.dxf")
    if os.path.exists(target):
        os.remove(target)
    subprocess.run(["ogr2ogr", "-f", "DXF", target, path], check=True)


def write_entities_source(path):
    """A drawing of release 12 with entities in three dimensions, whose ENTITIES
    section alone kept_forms.entities_only keeps, as CAM and GIS programs write."""
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    msp.add_line((0, 0, 1.5), (10, 5, -2), dxfattribs={"layer": "Fräsen"})
    msp.add_circle((3, 3, 4), 2, dxfattribs={"layer": "Bohren", "color": 6})
    msp.add_arc((1, 1, 2), 4, 10, 80, dxfattribs={"layer": "Fräsen"})
    msp.add_point((7, 7, 3.25), dxfattribs={"layer": "Bohren"})
    msp.add_3dface([(0, 0, 0), (4, 0, 1), (4, 4, 2), (0, 4, 1)])
    msp.add_polyline3d([(0, 0, 0), (4, 0, 1), (4, 4, 2)], dxfattribs={"layer": "Fräsen"})
    msp.add_solid([(10, 10), (12, 10), (10, 12)], dxfattribs={"layer": "Bohren"})
    msp.add_text("Tiefe 3", dxfattribs={"insert": (0, -3, 1), "height": 1.5})
    doc.saveas(path)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write_ezdxf(folder)
    write_gdal(folder)
    path = lambda name: os.path.join(folder, name + ".dxf")
    kept_forms.with_sections(path("ezdxf_r2018"), path("vorschau_r2018"))
    kept_forms.with_names(path("ezdxf_r2000"), path("namen_r2000"))
    kept_forms.with_class_data(path("ezdxf_r2013"), path("klasse_r2013"))
    kept_forms.dxflib_header(path("ezdxf_r2000"), path("kopf_dxflib_r2000"))
    kept_forms.table_forms(path("ezdxf_r2013"), path("tabellen_r2013"))
    kept_forms.handle_faults(path("ezdxf_r2018"), path("kennungen_r2018"),
                             path("kennungen_r2018_gegeben"))
    kept_forms.without_header(path("ezdxf_r2018"), path("ohne_kopf_r2018"),
                              path("ohne_kopf_r2018_gegeben"))
    write_entities_source(path("nur_entities_quelle"))
    kept_forms.entities_only(path("nur_entities_quelle"), path("nur_entities"))
    kept_forms.without_handles(path("nur_entities"), path("ohne_kennungen"),
                               path("ohne_kennungen_gegeben"))


main()
