#!/usr/bin/python3
"""Reads a DXF file written by the host with ezdxf, a reader nobody here wrote,
and checks its layers, their colours and states, and the layer of every entity.

    check_dxf.py layers FILE   the drawing of dxf_save_test.cpp (every state and kind)
    check_dxf.py demo FILE     the drawing that examples/demo.txt saves
    check_dxf.py erweiterungen FILE   the drawing that examples/erweiterungen.txt saves
"""
import sys

import ezdxf

# name: (colour, frozen, off, locked); ezdxf gives the colour of a layer that is
# off as a negative number, the way the file stores it.
EVERY_STATE_LAYERS = {
    "0": (7, False, False, False),
    "Schraffur": (1, False, False, False),
    "Bemaßung": (3, True, False, False),
    "Text": (-2, False, True, False),
    "Gesperrt": (5, False, False, True),
    "Alles zu": (-254, True, True, True),
    "Aktuell aus": (-6, False, True, False),
}
DIM = "Bemaßung"
EVERY_KIND_ENTITIES = [
    ("LINE", "0"),
    ("INSERT", "Schraffur"), ("INSERT", "Schraffur"),
    ("DIMENSION", DIM), ("DIMENSION", DIM), ("DIMENSION", DIM), ("DIMENSION", DIM),
    ("DIMENSION", DIM), ("DIMENSION", DIM), ("DIMENSION", DIM), ("DIMENSION", DIM),
    ("DIMENSION", DIM),
    ("INSERT", DIM), ("INSERT", DIM),
    ("TEXT", "Text"), ("TEXT", "Text"),
    ("LINE", "Gesperrt"), ("TEXT", "Alles zu"), ("LINE", "Aktuell aus"),
    ("CIRCLE", "0"), ("POLYLINE", "0"),
    ("INSERT", DIM), ("INSERT", DIM),
    ("DIMENSION", DIM), ("DIMENSION", DIM),
    ("LINE", "Aktuell aus"), ("LINE", "Aktuell aus"), ("LINE", "Aktuell aus"),
]
EVERY_KIND_TEXTS = ["Absatz mit Text", "Grüße", "zu"]

# What examples/demo.txt leaves: the presets it saves in the dialog and one
# entity of each category on its preset layer, then a line back on layer 0.
DEMO_LAYERS = {
    "0": (7, False, False, False),
    "Schraffur": (1, False, False, False),
    "Bemassung": (3, False, False, False),
    "Beschriftung": (5, False, False, False),
}
DEMO_ENTITIES = [
    ("LINE", "0"), ("LINE", "0"), ("LINE", "0"), ("LINE", "0"),
    ("INSERT", "Schraffur"),
    ("DIMENSION", "Bemassung"),
    ("TEXT", "Beschriftung"),
    ("LINE", "0"),
]
DEMO_TEXTS = ["Grundriss EG"]


# What examples/erweiterungen.txt leaves: the commands of [Befehle] on the layers
# of their categories (the frame's written by -LAYERVORGABE, the construction
# lines' thawed again by the ray), the circle on layer 0, and with Zuruecksetzen=0
# the hatch's layer still current.
EXTENSION_LAYERS = {
    "0": (7, False, False, False),
    "Bemassung": (3, False, False, False),
    "Hilfslinien": (8, False, False, False),
    "Rahmen": (6, False, False, False),
    "Schraffur": (1, False, False, False),
}
EXTENSION_ENTITIES = [
    ("INSERT", "Bemassung"), ("INSERT", "Bemassung"), ("DIMENSION", "Bemassung"),
    ("LINE", "Hilfslinien"), ("LINE", "Hilfslinien"),
    ("POLYLINE", "Rahmen"), ("CIRCLE", "0"), ("INSERT", "Schraffur"),
]


def near(a, b):
    return all(abs(x - y) < 1e-4 for x, y in zip(a, b))


def check_kinds_without_own_entity(doc):
    """The kinds a release 12 file has no entity for, and the circle and the
    rectangle, as the entities the host writes for them (dxf_save_test.cpp draws
    them after everything else, in this order)."""
    problems = []
    msp = list(doc.modelspace())
    circle, rectangle = msp[19], msp[20]
    leader, mleader, arc_length, jogged = msp[21:25]
    xline_across, xline_up, ray = msp[25:28]
    if circle.dxftype() == "CIRCLE" and not (near(circle.dxf.center, (70, 20))
                                             and near([circle.dxf.radius], [5])):
        problems.append(f"circle at {tuple(circle.dxf.center)} radius {circle.dxf.radius}")
    if rectangle.dxftype() == "POLYLINE":
        corners = [tuple(v.dxf.location)[:2] for v in rectangle.vertices]
        if not rectangle.is_closed or corners != [(60, 0), (80, 0), (80, 10), (60, 10)]:
            problems.append(f"rectangle closed {rectangle.is_closed} corners {corners}")
    for name, insert, text in ((("LEADER", leader, "Detail B"), ("MLEADER", mleader, "Hinweis"))):
        if insert.dxftype() == "INSERT":
            texts = [e.dxf.text for e in doc.blocks.get(insert.dxf.name).query("TEXT")]
            if texts != [text]:
                problems.append(f"{name} block texts are {texts}, expected {[text]}")
    for name, dimension, kind, parts, text in (("DIMARC", arc_length, 5, "ARC", "7.854"),
                                               ("DIMJOGGED", jogged, 4, "SOLID", "R5")):
        if dimension.dxftype() != "DIMENSION":
            continue
        if dimension.dxf.dimtype & 0x0F != kind:
            problems.append(f"{name} has dimension type {dimension.dxf.dimtype}, expected {kind}")
        block = doc.blocks.get(dimension.dxf.geometry)
        if not block.query(parts) or [e.dxf.text for e in block.query("TEXT")] != [text]:
            problems.append(f"{name} block lacks its {parts} or its text {text!r}")
    # Release 12 has no construction line or ray: each is a line 1000 units long
    # each way from its point, or one way from its start.
    for name, line, start, end in (("XLINE", xline_across, (-1000, -30), (1000, -30)),
                                   ("XLINE", xline_up, (0, 970), (0, -1030)),
                                   ("RAY", ray, (0, -50), (707.10678, 657.10678))):
        got = (tuple(line.dxf.start)[:2], tuple(line.dxf.end)[:2])
        if line.dxftype() == "LINE" and not (near(got[0], start) and near(got[1], end)):
            problems.append(f"{name} runs {got}, expected {(start, end)}")
    return problems


CASES = {
    "layers": (EVERY_STATE_LAYERS, EVERY_KIND_ENTITIES, EVERY_KIND_TEXTS, "Aktuell aus",
               check_kinds_without_own_entity),
    "demo": (DEMO_LAYERS, DEMO_ENTITIES, DEMO_TEXTS, "0", None),
    "erweiterungen": (EXTENSION_LAYERS, EXTENSION_ENTITIES, [], "Schraffur", None),
}


def check(path, layers, entities, texts, current, shapes):
    problems = []
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    for error in auditor.errors:
        problems.append(f"audit error: {error}")

    found = {layer.dxf.name: layer for layer in doc.layers}
    for name, (color, frozen, off, locked) in layers.items():
        layer = found.get(name)
        if layer is None:
            problems.append(f"layer {name!r} missing")
            continue
        got = (layer.dxf.color, layer.is_frozen(), layer.is_off(), layer.is_locked())
        if got != (color, frozen, off, locked):
            problems.append(f"layer {name!r}: (colour, frozen, off, locked) is {got}, "
                            f"expected {(color, frozen, off, locked)}")
    # The reader adds the layer it keeps for dimension points; nothing else is extra.
    extra = set(found) - set(layers) - {"Defpoints"}
    if extra:
        problems.append(f"unexpected layers {sorted(extra)}")

    got_entities = [(e.dxftype(), e.dxf.layer) for e in doc.modelspace()]
    if got_entities != entities:
        problems.append(f"entities (type, layer) are {got_entities}, expected {entities}")
    for entity in doc.modelspace():
        if entity.dxf.layer not in found:
            problems.append(f"{entity.dxftype()} on undefined layer {entity.dxf.layer!r}")
        if entity.dxftype() in ("INSERT", "DIMENSION"):
            block = doc.blocks.get(entity.dxf.geometry if entity.dxftype() == "DIMENSION"
                                   else entity.dxf.name)
            if block is None or len(block) == 0:
                problems.append(f"{entity.dxftype()} on {entity.dxf.layer!r} draws nothing")
    got_texts = [e.dxf.text for e in doc.modelspace().query("TEXT")]
    if got_texts != texts:
        problems.append(f"texts are {got_texts}, expected {texts}")
    if doc.header.get("$CLAYER") != current:
        problems.append(f"current layer is {doc.header.get('$CLAYER')!r}, expected {current!r}")
    if shapes and got_entities == entities:
        problems.extend(shapes(doc))
    return problems


def main(argv):
    if len(argv) != 3 or argv[1] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    problems = check(argv[2], *CASES[argv[1]])
    for problem in problems:
        print(f"{argv[1]} {argv[2]}: {problem}")
    if not problems:
        print(f"{argv[1]} {argv[2]}: read back without error")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
