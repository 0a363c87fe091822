#!/usr/bin/python3
"""Reads a DXF file written by the host with ezdxf, a reader nobody here wrote,
and checks its form (release 2000, audited clean, every handle once and every
owner there), its layers with colour, states, linetype, lineweight, plot flag and
description, the linetypes with their patterns, and the type and layer of every
entity, the hatches with their boundary.

    check_dxf.py layers FILE      the drawing of dxf_save_test.cpp (every state and kind)
    check_dxf.py demo FILE        the drawing that examples/demo.txt saves
    check_dxf.py properties FILE  the drawing of dxf_properties_test.cpp (every property)
    check_dxf.py erweiterungen FILE  the drawing that examples/erweiterungen.txt saves
    check_dxf.py texts FILE EXPECTED  the long texts of dxf_save_test.cpp, also read
                                      by GDAL's ogrinfo; EXPECTED holds a line
                                      "TYPE<tab>text" for each, in the file's code page
    check_dxf.py readers FILE     the drawing of dxf_save_test.cpp whose entities other
                                  readers once took differently from the host, read by
                                  ezdxf (types and key groups) and by ogrinfo
"""
import subprocess
import sys

import ezdxf

# name: (colour, frozen, off, locked); ezdxf gives the colour of a layer that is
# off as a negative number, the way the file stores it. These layers have the
# default properties (DEFAULT_PROPERTIES).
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
    ("HATCH", "Schraffur"), ("HATCH", "Schraffur"),
    ("DIMENSION", DIM), ("DIMENSION", DIM), ("DIMENSION", DIM), ("DIMENSION", DIM),
    ("DIMENSION", DIM), ("DIMENSION", DIM), ("DIMENSION", DIM), ("DIMENSION", DIM),
    ("DIMENSION", DIM),
    ("INSERT", DIM), ("INSERT", DIM),
    ("MTEXT", "Text"), ("TEXT", "Text"),
    ("LINE", "Gesperrt"), ("TEXT", "Alles zu"), ("LINE", "Aktuell aus"),
    ("CIRCLE", "0"), ("LWPOLYLINE", "0"),
    ("INSERT", DIM), ("INSERT", DIM),
    ("ARC_DIMENSION", DIM), ("DIMENSION", DIM),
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
    ("HATCH", "Schraffur"),
    ("DIMENSION", "Bemassung"),
    ("TEXT", "Beschriftung"),
    ("LINE", "0"),
]
DEMO_TEXTS = ["Grundriss EG"]

# (linetype, lineweight, plot flag, description) of a layer nobody gave any.
DEFAULT_PROPERTIES = ("Continuous", -3, 1, "")
CONTINUOUS_ONLY = {"Continuous": ("Durchgezogen ______________", [])}

# What dxf_properties_test.cpp gives the writer.
LONGEST = "L" * 254 + "!"
PROPERTY_LAYERS = {
    "0": (7, False, False, False),
    "Schraffur": (1, False, False, False),
    "Bemaßung": (3, False, False, False),
    "Hilfslinien": (-8, True, True, False),
    "Dick": (5, False, False, False),
    "Zweizeilig": (2, False, False, False),
}
PROPERTIES = {
    "0": DEFAULT_PROPERTIES,
    "Schraffur": ("GESTRICHELT", 18, 1, "Schraffuren aller Geschosse"),
    "Bemaßung": ("STRICHPUNKT", 35, 0, "Maße außen"),
    "Hilfslinien": ("PUNKTIERT", 0, 0, "nur am Bildschirm"),
    "Dick": ("VIELE", 211, 1, LONGEST),
    # A line end in a value would split it: it becomes a blank.
    "Zweizeilig": ("Continuous", -3, 1, "erste  zweite"),
}
# name: (description, dashes); the pattern length is the sum of their sizes.
PROPERTY_LINETYPES = {
    "Continuous": ("Solid line", []),
    "GESTRICHELT": ("Gestrichelt __ __ __", [0.5, -0.25]),
    "STRICHPUNKT": ("Strichpunkt __ . __ .", [0.5, -0.25, 0.0, -0.25]),
    "PUNKTIERT": ("Punktiert . . . .", [0.0, -0.25]),
    "VIELE": ("", [1, -0.5, 2, -0.5, 3, -0.5, 0, -0.5, 0, -0.5, 4, -1]),
}
PROPERTY_ENTITIES = [
    ("LINE", "0"), ("HATCH", "Schraffur"), ("LINE", "Schraffur"),
    ("DIMENSION", "Bemaßung"), ("LINE", "Hilfslinien"), ("LWPOLYLINE", "Dick"),
    ("TEXT", "Zweizeilig"),
]
PROPERTY_TEXTS = ["Text"]

# Every hatch of these drawings: a square of 10 around its picked point, in the
# order of the entities; its strokes run at 45 degrees, 2 apart along its sides.
EVERY_KIND_HATCHES = [(20, 20), (40, 20)]
DEMO_HATCHES = None  # wherever the demo picks
PROPERTY_HATCHES = [(20, 20)]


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
EXTENSION_PROPERTIES = {
    "0": DEFAULT_PROPERTIES,
    "Bemassung": DEFAULT_PROPERTIES,
    "Hilfslinien": ("GESTRICHELT", 50, 0, "Konstruktionslinien"),
    "Rahmen": DEFAULT_PROPERTIES,
    "Schraffur": ("Continuous", 35, 1, ""),
}
# The continuous linetype and the one the preset loaded from the host's file.
EXTENSION_LINETYPES = dict(CONTINUOUS_ONLY, GESTRICHELT=("Gestrichelt __ __ __ __ __ __", [6, -3]))
EXTENSION_ENTITIES = [
    ("INSERT", "Bemassung"), ("INSERT", "Bemassung"), ("ARC_DIMENSION", "Bemassung"),
    ("LINE", "Hilfslinien"), ("LINE", "Hilfslinien"),
    ("LWPOLYLINE", "Rahmen"), ("CIRCLE", "0"), ("HATCH", "Schraffur"),
]


def near(a, b):
    return all(abs(x - y) < 1e-4 for x, y in zip(a, b))


def check_kinds_without_own_entity(doc):
    """The kinds the host writes as blocks or as lines, and the circle and the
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
    if rectangle.dxftype() == "LWPOLYLINE":
        corners = [tuple(p) for p in rectangle.get_points("xy")]
        if not rectangle.closed or corners != [(60, 0), (80, 0), (80, 10), (60, 10)]:
            problems.append(f"rectangle closed {rectangle.closed} corners {corners}")
    for name, insert, text in ((("LEADER", leader, "Detail B"), ("MLEADER", mleader, "Hinweis"))):
        if insert.dxftype() == "INSERT":
            texts = [e.dxf.text for e in doc.blocks.get(insert.dxf.name).query("TEXT")]
            if texts != [text]:
                problems.append(f"{name} block texts are {texts}, expected {[text]}")
    for name, dimension, dxftype, kind, parts, text in (
            ("DIMARC", arc_length, "ARC_DIMENSION", 5, "ARC", "7.854"),
            ("DIMJOGGED", jogged, "DIMENSION", 4, "SOLID", "R5")):
        if dimension.dxftype() != dxftype:
            problems.append(f"{name} is a {dimension.dxftype()}, expected a {dxftype}")
            continue
        if dimension.dxf.dimtype & 0x0F != kind:
            problems.append(f"{name} has dimension type {dimension.dxf.dimtype}, expected {kind}")
        block = doc.blocks.get(dimension.dxf.geometry)
        if not block.query(parts) or [e.dxf.text for e in block.query("TEXT")] != [text]:
            problems.append(f"{name} block lacks its {parts} or its text {text!r}")
    # A construction line or ray is a line 1000 units long each way from its
    # point, or one way from its start.
    for name, line, start, end in (("XLINE", xline_across, (-1000, -30), (1000, -30)),
                                   ("XLINE", xline_up, (0, 970), (0, -1030)),
                                   ("RAY", ray, (0, -50), (707.10678, 657.10678))):
        got = (tuple(line.dxf.start)[:2], tuple(line.dxf.end)[:2])
        if line.dxftype() == "LINE" and not (near(got[0], start) and near(got[1], end)):
            problems.append(f"{name} runs {got}, expected {(start, end)}")
    return problems


CASES = {
    "layers": dict(layers=EVERY_STATE_LAYERS, properties=None, linetypes=CONTINUOUS_ONLY,
                   entities=EVERY_KIND_ENTITIES, texts=EVERY_KIND_TEXTS, current="Aktuell aus",
                   hatches=EVERY_KIND_HATCHES, shapes=check_kinds_without_own_entity),
    "demo": dict(layers=DEMO_LAYERS, properties=None, linetypes=CONTINUOUS_ONLY,
                 entities=DEMO_ENTITIES, texts=DEMO_TEXTS, current="0", hatches=DEMO_HATCHES,
                 shapes=None),
    "properties": dict(layers=PROPERTY_LAYERS, properties=PROPERTIES,
                       linetypes=PROPERTY_LINETYPES, entities=PROPERTY_ENTITIES,
                       texts=PROPERTY_TEXTS, current="Schraffur", hatches=PROPERTY_HATCHES,
                       shapes=None),
    "erweiterungen": dict(layers=EXTENSION_LAYERS, properties=EXTENSION_PROPERTIES,
                          linetypes=EXTENSION_LINETYPES,
                          entities=EXTENSION_ENTITIES, texts=[], current="Schraffur",
                          hatches=DEMO_HATCHES, shapes=None),
}


def raw_objects(path, encoding):
    """(section, type, handle, owner) of every object in the file as written,
    before a reader adds or mends anything."""
    with open(path, encoding=encoding) as file:
        lines = file.read().splitlines()
    pairs = [(int(lines[i]), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    objects, section, current = [], None, None
    for i, (code, value) in enumerate(pairs):
        if code == 0:
            current = None
            if value not in ("SECTION", "ENDSEC", "ENDTAB", "EOF") and section not in (None, "HEADER",
                                                                              "CLASSES"):
                current = [section, value, None, None]
                objects.append(current)
        elif code == 2 and i > 0 and pairs[i - 1] == (0, "SECTION"):
            section = value
        elif current is not None and code in (5, 105) and current[2] is None:
            current[2] = int(value, 16)
        elif current is not None and code == 330 and current[3] is None:
            current[3] = int(value, 16)
    return objects


def check_form(path, doc):
    problems = []
    if doc.dxfversion != "AC1015":
        problems.append(f"version {doc.dxfversion}, expected AC1015 (release 2000)")
    auditor = doc.audit()
    for error in auditor.errors:
        problems.append(f"audit error: {error.message}")
    for fix in auditor.fixes:
        problems.append(f"audit had to mend: {fix.message}")
    seed = int(doc.header.get("$HANDSEED", "0"), 16)
    objects = raw_objects(path, doc.encoding)
    handles = [handle for _, _, handle, _ in objects]
    if None in handles:
        problems.append(f"objects without a handle: {[o for o in objects if o[2] is None][:5]}")
    known = set(h for h in handles if h is not None)
    if len(known) != len(handles):
        problems.append("a handle is used twice")
    if known and max(known) >= seed:
        problems.append(f"handle {max(known):X} not below $HANDSEED {seed:X}")
    for section, kind, handle, owner in objects:
        if owner is None or (owner != 0 and owner not in known):
            problems.append(f"{kind} {handle} in {section} has no owner in the file")
            break
    return problems


def check_layer_properties(doc, layers, properties):
    problems = []
    for layer in doc.layers:
        name = layer.dxf.name
        if name not in layers:
            continue
        expected = properties[name] if properties else DEFAULT_PROPERTIES
        got = (layer.dxf.linetype, layer.dxf.lineweight, layer.dxf.plot, layer.description)
        if got != expected:
            problems.append(f"layer {name!r}: (linetype, lineweight, plot, description) is "
                            f"{got}, expected {expected}")
    return problems


def check_linetypes(doc, linetypes):
    problems = []
    found = {lt.dxf.name: lt for lt in doc.linetypes}
    extra = set(found) - set(linetypes) - {"ByBlock", "ByLayer"}
    if extra or not {"ByBlock", "ByLayer"} <= set(found):
        problems.append(f"linetypes are {sorted(found)}, expected ByBlock, ByLayer and "
                        f"{sorted(linetypes)}")
    for name, (description, dashes) in linetypes.items():
        linetype = found.get(name)
        if linetype is None:
            problems.append(f"linetype {name!r} missing")
            continue
        tags = linetype.pattern_tags.tags
        got_dashes = [t.value for t in tags if t.code == 49]
        got_length = tags.get_first_value(40, 0.0)
        length = sum(abs(d) for d in dashes)
        if (linetype.dxf.description, got_dashes) != (description, dashes) or \
                abs(got_length - length) > 1e-9:
            problems.append(f"linetype {name!r}: {linetype.dxf.description!r} {got_dashes} "
                            f"length {got_length}, expected {description!r} {dashes} "
                            f"length {length}")
    return problems


def check_hatches(doc, seeds):
    problems = []
    hatches = list(doc.modelspace().query("HATCH"))
    if seeds is not None and [tuple(h.seeds[0]) if h.seeds else None
                              for h in hatches] != [tuple(map(float, p)) for p in seeds]:
        problems.append(f"hatch seed points are {[h.seeds for h in hatches]}, expected {seeds}")
    for hatch in hatches:
        paths = hatch.paths.paths
        corners = [tuple(v[:2]) for v in paths[0].vertices] if len(paths) == 1 else []
        if not corners:
            problems.append(f"hatch on {hatch.dxf.layer!r} has {len(paths)} boundary paths")
            continue
        x, y = hatch.seeds[0] if hatch.seeds else (None, None)
        square = [(x - 5, y - 5), (x + 5, y - 5), (x + 5, y + 5), (x - 5, y + 5)]
        if x is None or not all(near(c, s) for c, s in zip(corners, square)) or \
                len(corners) != 4 or not paths[0].is_closed:
            problems.append(f"hatch boundary {corners}, expected the closed square {square}")
        lines = hatch.pattern.lines if hatch.pattern else []
        if hatch.dxf.solid_fill or len(lines) != 1 or abs(lines[0].angle - 45) > 1e-9 or \
                not near(lines[0].offset, (-1, 1)):
            problems.append(f"hatch on {hatch.dxf.layer!r} is not strokes at 45 degrees "
                            f"2 apart along its sides")
    return problems


def text_of(entity):
    """The text as a reader shows it: an MTEXT's without its format codes."""
    return entity.plain_text() if entity.dxftype() == "MTEXT" else entity.dxf.text


def check(path, layers, properties, linetypes, entities, texts, current, hatches, shapes):
    doc = ezdxf.readfile(path)
    problems = check_form(path, doc)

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
    problems.extend(check_layer_properties(doc, layers, properties))
    problems.extend(check_linetypes(doc, linetypes))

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
    problems.extend(check_hatches(doc, hatches))
    got_texts = [text_of(e) for e in doc.modelspace().query("TEXT MTEXT")]
    if got_texts != texts:
        problems.append(f"texts are {got_texts}, expected {texts}")
    if doc.header.get("$CLAYER") != current:
        problems.append(f"current layer is {doc.header.get('$CLAYER')!r}, expected {current!r}")
    if shapes and got_entities == entities:
        problems.extend(shapes(doc))
    return problems


def ogr_texts(path):
    """The texts GDAL reads from the file, in its order (blocks drawn in place)."""
    output = subprocess.run(["ogrinfo", "-ro", "-al", "-q", path], capture_output=True,
                            encoding="utf-8", check=True).stdout
    field = "  Text (String) = "
    return [line[len(field):] for line in output.splitlines()
            if line.startswith(field) and line != field + "(null)"]


def difference(got, want):
    """Where got first differs from want, in words."""
    at = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
    return (f"{len(got)} characters, expected {len(want)}; from character {at + 1} on "
            f"{got[at:at + 30]!r} instead of {want[at:at + 30]!r}")


def check_long_texts(path, expected_path):
    """Every text whole, in its entity type, for ezdxf and for ogrinfo."""
    doc = ezdxf.readfile(path)
    problems = check_form(path, doc)
    with open(expected_path, encoding=doc.encoding) as file:
        expected = [tuple(line.split("\t", 1)) for line in file.read().splitlines()]
    entities = []
    for entity in doc.modelspace():
        if entity.dxftype() == "INSERT":
            entities.extend(doc.blocks.get(entity.dxf.name).query("TEXT MTEXT"))
        elif entity.dxftype() in ("TEXT", "MTEXT"):
            entities.append(entity)
    got = [(e.dxftype(), text_of(e)) for e in entities]
    if len(got) != len(expected):
        problems.append(f"{len(got)} texts, expected {len(expected)}")
    for i, ((kind, text), want) in enumerate(zip(got, expected)):
        if kind != want[0]:
            problems.append(f"text {i + 1}: ezdxf reads a {kind}, expected a {want[0]}")
        if text != want[1]:
            problems.append(f"text {i + 1}: ezdxf reads {difference(text, want[1])}")
    ogr = ogr_texts(path)
    if len(ogr) != len(expected):
        problems.append(f"ogrinfo reads {len(ogr)} texts, expected {len(expected)}")
    for i, (text, want) in enumerate(zip(ogr, expected)):
        if text != want[1]:
            problems.append(f"text {i + 1}: ogrinfo reads {difference(text, want[1])}")
    return problems


EURO = "Kosten €"
# (type, layer, {attribute or check: expected}) of each entity of the drawing, in
# order; a name with a dot is an attribute of the entity's dxf namespace, the
# others are checks of READER_CHECKS.
READER_ENTITIES = [
    ("LINE", EURO, {}),
    ("DIMENSION", EURO, {"measurement": 100.0, "dxf.text": ""}),
    # The host shows four significant digits, the style four decimals.
    ("DIMENSION", EURO, {"measurement": 12.3456, "dxf.text": "12.35"}),
    ("TEXT", EURO, {"plain": "Hoch^2 und ^J weiter", "dxf.insert": (0, 10)}),
    ("MTEXT", EURO, {"plain": "Absatz^mit {Text}", "dxf.insert": (0, 60), "dxf.width": 40.0,
                     "dxf.attachment_point": 1}),
    ("ARC_DIMENSION", EURO, {"dxf.defpoint2": (75, 20), "dxf.defpoint3": (70, 25),
                             "dxf.defpoint4": (70, 20), "dxf.defpoint": (78, 28),
                             "dxf.dimtype": 5, "dxf.actual_measurement": 7.853981634,
                             "dxf.text": "", "block": "ARC"}),
    ("DIMENSION", EURO, {"measurement": 90.0, "dxf.dimtype": 5, "dxf.text": ""}),
    ("HATCH", "Schraffur", {"dxf.pattern_name": "ANSI31", "dxf.pattern_type": 1,
                            "dxf.solid_fill": 0, "strokes": (45.0, (-1.0, 1.0))}),
    ("LINE", "Gestrichelt", {"linetype": ("GESTRICHELT", [6.0, -3.0])}),
]
# The dimension style that readers show a measurement by, as the header and the
# style give it: four decimals, zeros at the end left out.
READER_DIMENSION_FORMAT = {"dimdec": 4, "dimzin": 8, "dimadec": 4, "dimazin": 2,
                           "dimlunit": 2, "dimaunit": 0}
# What GDAL reads: every layer name whole, and the texts of the entities and of
# the dimensions' blocks (it leaves out the arc dimension, a type it does not
# know), and a hatch's pattern name as its text.
READER_OGR_LAYERS = {EURO, "Schraffur", "Gestrichelt"}
# The dashed line in its layer's colour and with the linetype's dashes and gaps.
READER_OGR_DASHED = 'PEN(c:#0000ff,p:"6g 3g")'
READER_OGR_TEXTS = ["100", "12.35", "Hoch^2 und ^J weiter", "Absatz^mit {Text}", "90°",
                    "ANSI31"]


def same(got, want):
    if isinstance(want, tuple):
        return got is not None and near(tuple(got)[:len(want)], want) and len(tuple(got)) >= len(want)
    if isinstance(want, float):
        return got is not None and abs(got - want) < 1e-6
    return got == want


def reader_value(doc, entity, name):
    if name.startswith("dxf."):
        return entity.dxf.get(name[4:], "")
    if name == "measurement":
        return entity.get_measurement()
    if name == "plain":
        return entity.plain_text()
    if name == "block":
        block = doc.blocks.get(entity.dxf.geometry)
        return "ARC" if block is not None and len(block.query("ARC")) == 1 else None
    if name == "strokes":
        lines = entity.pattern.lines if entity.pattern else []
        return (lines[0].angle, tuple(lines[0].offset)) if len(lines) == 1 else None
    if name == "linetype":
        linetype = doc.linetypes.get(doc.layers.get(entity.dxf.layer).dxf.linetype)
        tags = linetype.pattern_tags.tags
        return (linetype.dxf.name, [t.value for t in tags if t.code == 49])
    raise KeyError(name)


def check_readers(path):
    doc = ezdxf.readfile(path)
    problems = check_form(path, doc)
    entities = list(doc.modelspace())
    got = [(e.dxftype(), e.dxf.layer) for e in entities]
    want = [(kind, layer) for kind, layer, _ in READER_ENTITIES]
    if got != want:
        return problems + [f"entities (type, layer) are {got}, expected {want}"]
    for number, (entity, (kind, layer, expected)) in enumerate(zip(entities, READER_ENTITIES), 1):
        for name, value in expected.items():
            found = reader_value(doc, entity, name)
            if name == "strokes":
                ok = found is not None and abs(found[0] - value[0]) < 1e-9 and near(found[1],
                                                                                      value[1])
            elif name == "linetype":
                ok = found == value
            else:
                ok = same(found, value)
            if not ok:
                problems.append(f"entity {number} ({kind}): {name} is {found!r}, "
                                f"expected {value!r}")
    style = doc.dimstyles.get("Standard")
    for name, value in READER_DIMENSION_FORMAT.items():
        if style.dxf.get(name) != value:
            problems.append(f"dimension style: {name} is {style.dxf.get(name)!r}, expected {value}")
        if doc.header.get("$" + name.upper()) != value:
            problems.append(f"header: ${name.upper()} is {doc.header.get('$' + name.upper())!r}, "
                            f"expected {value}")
    layers = ogr_layers(path)
    if not READER_OGR_LAYERS <= layers:
        problems.append(f"ogrinfo reads the layers {sorted(layers)}, expected "
                        f"{sorted(READER_OGR_LAYERS)} among them")
    texts = ogr_texts(path)
    if sorted(texts) != sorted(READER_OGR_TEXTS):
        problems.append(f"ogrinfo reads the texts {texts}, expected {READER_OGR_TEXTS}")
    styles = ogr_styles(path, "Gestrichelt")
    if styles != [READER_OGR_DASHED]:
        problems.append(f"ogrinfo styles the line on 'Gestrichelt' {styles}, expected "
                        f"{[READER_OGR_DASHED]}")
    return problems


def ogr_styles(path, layer):
    """The drawing styles GDAL gives the features of layer."""
    output = subprocess.run(["ogrinfo", "-ro", "-al", "-q", path], capture_output=True,
                            encoding="utf-8", check=True).stdout
    styles, on_layer = [], False
    for line in output.splitlines():
        if line.startswith("  Layer (String) = "):
            on_layer = line == "  Layer (String) = " + layer
        elif line.startswith("  Style = ") and on_layer:
            styles.append(line[len("  Style = "):])
    return styles


def ogr_layers(path):
    """The layer names of the features GDAL reads from the file."""
    output = subprocess.run(["ogrinfo", "-ro", "-al", "-q", path], capture_output=True,
                            encoding="utf-8", check=True).stdout
    field = "  Layer (String) = "
    return {line[len(field):] for line in output.splitlines() if line.startswith(field)}


def main(argv):
    if len(argv) == 4 and argv[1] == "texts":
        problems = check_long_texts(argv[2], argv[3])
    elif len(argv) == 3 and argv[1] == "readers":
        problems = check_readers(argv[2])
    elif len(argv) == 3 and argv[1] in CASES:
        problems = check(argv[2], **CASES[argv[1]])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for problem in problems:
        print(f"{argv[1]} {argv[2]}: {problem}")
    if not problems:
        print(f"{argv[1]} {argv[2]}: read back without error")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
