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

FOLDER/texte_<release>.dxf (R2000, R2018) holds TEXT and MTEXT entities with the
escapes of their kinds; FOLDER/texte_<release>.txt has per entity
    <handle> <type> <text as ezdxf reads it, plain>
in the host's form: Windows-1252, a character it lacks as \\U+XXXX (and that form
of one it holds read as the character, which ezdxf leaves as written), and "\\",
line break and tab written as "\\\\", "\\n" and "\\t". "%%c", "%%d" ... stay as
they are, as the host holds them. Where ezdxf reads a text otherwise than the DXF
defines it, the host's text is given with it (ezdxf's oddities named there).

FOLDER/hostform.dxf holds lines with the host's own form of an entity in their
extended data, one where the host's SAVE would have put it, the other moved since;
FOLDER/hostform.txt has per line <handle> <kind the host reads>.

FOLDER/bemassung.dxf holds angles of two lines and of three points, an arc length
and an ordinate, built on points whose place is known; FOLDER/bemassung.txt has per
dimension <handle> <kind> <its points as the host's command asks for them> <text>.

Besides: FOLDER/grosse_handles.dxf (R2018, its handles from 90000000 on),
FOLDER/ohne_tabellen.dxf (r2000.dxf without its TABLES section) and
FOLDER/kaputt.dxf (no DXF).
"""
import os
import re
import sys

import ezdxf
from ezdxf.addons import r12writer
from ezdxf.math import Vec2
from ezdxf.render import mleader
from ezdxf.tools.text import caret_decode, plain_mtext

# Raw values; True where the "%%" codes in it stay as written.
TEXTS = [
    ("Hoch^ 2", False),
    ("Zeile^Jzwei", False),
    ("Spalte^Ihier", False),
    ("\\U+00E4 und \u0394 ^", False),
    ("%%c5 %%d %%p1 %%%", True),
]
# Raw values and the host's text of them where ezdxf reads them otherwise: a caret
# before a character that is no caret notation is itself (ezdxf makes "^2" a "p"),
# the forms of characters in any case, a fifth hex digit of the host's own form of
# a character beyond the first 65,536 kept; a backslash in a TEXT is no code.
TEXTS_READ_AS = [
    ("x^2 ^a", "x^2 ^a"),
    ("\\U+00e4\\U+1F600", "\u00e4\\U+1F600"),
    ("a\\Pb \\{c\\}", "a\\Pb \\{c\\}"),
]
# Stacked with "#" or "^" (ezdxf keeps the one, reads the other as a caret), a
# non-breaking space (ezdxf a blank), a code the host does not know kept.
MTEXTS_READ_AS = [
    ("3\\S3#4; 5\\S1^2;", "33/4 51/2"),
    ("a\\~b", "a\u00a0b"),
    ("\\Zwei", "\\Zwei"),
]
MTEXTS = [
    "\\{Text\\}",
    "Zeile eins\\PZeile zwei",
    "{\\fArial|b1;fett} und \\H2.5x;gro\u00df",
    "\\C1;rot \\Lunter\\l \\Ostrich\\o",
    "a\\\\b Hoch^ 2 \\U+00E4 \u0394",
    "1\\S1/2; und 3\\S3/4;",
    "lang \\{x\\} ^ " * 60 + "Ende\\P\u0394",
]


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


def host_form(text, keep_escapes=False):
    # The DXF's form of a character ezdxf leaves as written in a text.
    if not keep_escapes:
        text = re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)
    out = []
    for ch in text:
        try:
            ch.encode("cp1252")
            out.append(ch)
        except UnicodeEncodeError:
            out.append("\\U+%04X" % ord(ch))
    text = "".join(out)
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def write_texts(folder, name, version):
    doc = ezdxf.new(version)
    msp = doc.modelspace()
    for y, (value, _) in enumerate(TEXTS):
        msp.add_text(value, dxfattribs={"insert": (0, y)})
    for y, value in enumerate(MTEXTS):
        msp.add_mtext(value, dxfattribs={"insert": (20, y), "width": 10})
    given = [msp.add_text(value, dxfattribs={"insert": (40, y)}).dxf.handle
             for y, (value, _) in enumerate(TEXTS_READ_AS)]
    given += [msp.add_mtext(value, dxfattribs={"insert": (60, y)}).dxf.handle
              for y, (value, _) in enumerate(MTEXTS_READ_AS)]
    path = os.path.join(folder, name + ".dxf")
    doc.saveas(path)
    read = ezdxf.readfile(path)
    lines = []
    texts = [e for e in read.modelspace().query("TEXT") if e.dxf.handle not in given]
    for e, (_, keeps_percent) in zip(texts, TEXTS):
        plain = e.dxf.text if keeps_percent else caret_decode(e.dxf.text)
        lines.append("%s\tTEXT\t%s" % (e.dxf.handle, host_form(plain)))
    for e in read.modelspace().query("MTEXT"):
        if e.dxf.handle not in given:
            lines.append("%s\tMTEXT\t%s" % (e.dxf.handle, host_form(plain_mtext(e.text))))
    for handle, kind, (_, text) in zip(given, ["TEXT"] * len(TEXTS_READ_AS) +
                                       ["MTEXT"] * len(MTEXTS_READ_AS),
                                       TEXTS_READ_AS + MTEXTS_READ_AS):
        lines.append("%s\t%s\t%s" % (handle, kind, host_form(text, keep_escapes=True)))
    with open(os.path.join(folder, name + ".txt"), "w", encoding="cp1252") as out:
        out.write("\n".join(lines) + "\n")


def write_host_forms(folder):
    doc = ezdxf.new("R2000")
    doc.appids.new("HOSTBEFEHL")
    msp = doc.modelspace()
    lines = []
    # A construction line through (0,-30) and (10,-30), as the host saves it: a
    # line 1000 units each way.
    for start, end, kind in (((-1000, -30), (1000, -30), "XLINE"),
                             ((-990, -30), (1010, -30), "LINE")):
        line = msp.add_line(start, end)
        line.set_xdata("HOSTBEFEHL", [(1000, "XLINE"), (1010, (0, -30, 0)),
                                      (1010, (10, -30, 0))])
        lines.append("%s\t%s" % (line.dxf.handle, kind))
    doc.saveas(os.path.join(folder, "hostform.dxf"))
    with open(os.path.join(folder, "hostform.txt"), "w", encoding="cp1252") as out:
        out.write("\n".join(lines) + "\n")


def write_dimensions(folder):
    doc = ezdxf.new("R2013", setup=True)
    msp = doc.modelspace()
    # The vertex or centre is (0,0) throughout, the legs along (10,0) and (8,8).
    made = [
        (msp.add_angular_dim_2l(base=(5, 3), line1=((2, 0), (10, 0)), line2=((2, 2), (8, 8))),
         "DIMANGULAR", "0,0 10,0 8,8 5,3", "45"),
        (msp.add_angular_dim_3p(base=(5, 3), center=(0, 0), p1=(10, 0), p2=(8, 8)),
         "DIMANGULAR", "0,0 10,0 8,8 5,3", "45"),
        (msp.add_arc_dim_3p(base=(0, 12), center=(0, 0), p1=(10, 0), p2=(0, 10)),
         "DIMARC", "0,0 10,0 0,10 0,12", "15.71"),
        (msp.add_ordinate_x_dim(feature_location=(12.5, 3), offset=(0, 17), origin=(0, 0)),
         "DIMORDINATE", "12.5,3 12.5,20", ""),
    ]
    lines = []
    for builder, kind, points, text in made:
        builder.render()
        lines.append("\t".join((builder.dimension.dxf.handle, kind, points, text)))
    doc.saveas(os.path.join(folder, "bemassung.dxf"))
    with open(os.path.join(folder, "bemassung.txt"), "w", encoding="cp1252") as out:
        out.write("\n".join(lines) + "\n")


def write_doubled_handles(path):
    """A drawing of release 2000 whose second text has the handle of the first and
    whose last line that of the leader, which names the first text: the host gives
    the later two new handles, and the leader still names the first text."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    first = msp.add_text("erster", dxfattribs={"insert": (5, 5)})
    leader = msp.add_leader([(0, 0), (5, 5)])
    leader.dxf.annotation_handle = first.dxf.handle
    second = msp.add_text("zweiter", dxfattribs={"insert": (6, 6)})
    line = msp.add_line((0, 0), (1, 1))
    doc.saveas(path)
    with open(path, encoding="cp1252", newline="") as dxf:
        text = dxf.read()
    for entity, taken in ((second, first), (line, leader)):
        own = "  0\n%s\n  5\n%s\n" % (entity.dxftype(), entity.dxf.handle)
        if text.count(own) != 1:
            raise SystemExit("%s: %s %s not found once" % (path, entity.dxftype(), entity.dxf.handle))
        text = text.replace(own, "  0\n%s\n  5\n%s\n" % (entity.dxftype(), taken.dxf.handle))
    with open(path, "w", encoding="cp1252", newline="") as dxf:
        dxf.write(text)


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
    write_texts(folder, "texte_r2000", "R2000")
    write_texts(folder, "texte_r2018", "R2018")
    write_host_forms(folder)
    write_dimensions(folder)
    # Handles from 2^64 - 2^32 + 2^12 on, beyond those the host goes on from.
    doc = ezdxf.new("R2018", setup=True)
    doc.entitydb.handles.reset("FFFFFFFF00001000")
    add_layers(doc, True)
    fill(doc, False)
    doc.saveas(os.path.join(folder, "grosse_handles.dxf"))
    # Handles of the file low, its $HANDSEED high: past 32 bits, and past the last
    # handle the host goes on from.
    with open(os.path.join(folder, "r2018.dxf"), encoding="utf-8") as source:
        text = source.read()
    at = text.index("$HANDSEED\n  5\n") + len("$HANDSEED\n  5\n")
    end = text.index("\n", at)
    for seed in ("7FFFFFF0", "FFFFFFFF", "100000000", "1FFFFFFF0", "FFFFFFFF00000001"):
        with open(os.path.join(folder, "seed_%s.dxf" % seed), "w", encoding="utf-8") as out:
            out.write(text[:at] + seed + text[end:])
    # The same without its tables section: no place for a layer the host adds.
    with open(os.path.join(folder, "r2000.dxf"), encoding="cp1252") as source:
        text = source.read()
    start = text.index("  0\nSECTION\n  2\nTABLES\n")
    end = text.index("  0\nENDSEC\n", start) + len("  0\nENDSEC\n")
    with open(os.path.join(folder, "ohne_tabellen.dxf"), "w", encoding="cp1252") as out:
        out.write(text[:start] + text[end:])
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
    write_doubled_handles(os.path.join(folder, "doppelte_kennungen.dxf"))
    with open(os.path.join(folder, "kaputt.dxf"), "w") as out:
        out.write("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nkeine Zahl\n")


main()
