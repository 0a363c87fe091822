#!/usr/bin/python3
"""Reads a DXF file written by the host with ezdxf, a reader nobody here wrote,
and checks its layers, their colours and states, and the layer of every entity.

    check_dxf.py layers FILE   the drawing of dxf_save_test.cpp (every state and kind)
    check_dxf.py demo FILE     the drawing that examples/demo.txt saves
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

CASES = {
    "layers": (EVERY_STATE_LAYERS, EVERY_KIND_ENTITIES, EVERY_KIND_TEXTS, "Aktuell aus"),
    "demo": (DEMO_LAYERS, DEMO_ENTITIES, DEMO_TEXTS, "0"),
}


def check(path, layers, entities, texts, current):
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
