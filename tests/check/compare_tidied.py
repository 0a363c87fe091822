"""Holds what a session of LAYERVORGABEPRUEFEN did against the drawing before it,
both read by ezdxf.

compare_tidied.py BEFORE.dxf SAVED.dxf TRANSCRIPT CATEGORY=LAYER ...

TRANSCRIPT is the session's expected transcript (the session's test holds the real
one equal to it): its list of the objects to move, the lines of the move, and the
ENTLIST after it. CATEGORY=LAYER names the layer each category's objects go to,
as the drawing spells it.

- The list names objects of the drawing before with their type and layer, and the
  lines of the move count exactly the listed objects of each category.
- After the move (ENTLIST) every object of model space is there with its handle and
  type; exactly the listed ones lie on their category's layer, all others where
  they lay.
- The saved file passes ezdxf's audit and holds every object of model space with
  its handle and type as before, each on the layer it should be on; the blocks
  hold what they held.
"""
import re
import sys

import ezdxf


LISTED = re.compile(r'^  ([0-9A-F]+) (\S+)(?: "(.*)")? auf Layer "(.*)"$')
# Of a text the list shows this much, and "…" when there is more.
LISTED_TEXT = 40
HEADER = re.compile(r"^(\S+):$")
MOVED = re.compile(r'^(\S+): (\d+) Objekte? auf Layer ".*" verschoben')
ENTRY = re.compile(r"^\d+: \S+  Layer: (.*?)  .*DXF: (\S+)  Handle: ([0-9A-F]+)$")


def read_transcript(path):
    listed, moved, entlist, texts = {}, {}, [], {}
    category, in_list, in_entlist = None, False, False
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            if line.startswith("Befehl: "):
                in_entlist = line == "Befehl: ENTLIST"
                in_list = False
                continue
            if line.endswith("<Nein>: Liste"):
                in_list = True
                continue
            if in_list and HEADER.match(line):
                category = HEADER.match(line).group(1)
                continue
            if in_list and LISTED.match(line):
                handle, kind, text, layer = LISTED.match(line).groups()
                listed[handle] = (category, kind, layer)
                texts[handle] = text
                continue
            if MOVED.match(line):
                moved[MOVED.match(line).group(1)] = int(MOVED.match(line).group(2))
                continue
            if in_entlist and ENTRY.match(line):
                layer, kind, handle = ENTRY.match(line).groups()
                entlist.append((handle, kind, layer))
    return listed, moved, entlist, texts


def shown_text(entity):
    """What the list shows of a text or an mtext: its first 40 characters, a line
    break or tab as a blank, and "…" after them when there are more; None for
    every other type."""
    if entity.dxftype() == "TEXT":
        text = entity.dxf.text
    elif entity.dxftype() == "MTEXT":
        text = entity.plain_text()
    else:
        return None
    text = "".join(" " if ord(c) < 0x20 else c for c in text)
    return text[:LISTED_TEXT] + ("…" if len(text) > LISTED_TEXT else "")


def main(argv):
    before_path, saved_path, transcript_path = argv[1:4]
    targets = dict(arg.split("=", 1) for arg in argv[4:])
    faults = []
    before = [(e.dxf.handle, e.dxftype(), e.dxf.layer) for e in ezdxf.readfile(before_path)
              .modelspace()]
    by_handle = {h: (kind, layer) for h, kind, layer in before}
    listed, moved, entlist, texts = read_transcript(transcript_path)
    original = ezdxf.readfile(before_path)
    for entity in original.modelspace():
        handle = entity.dxf.handle
        if handle in listed and texts[handle] != shown_text(entity):
            faults.append(f"listed {handle} with the text {texts[handle]!r}, the drawing's "
                          f"shows as {shown_text(entity)!r}")
    if not listed:
        faults.append("the transcript lists no object to move")

    for handle, (category, kind, layer) in listed.items():
        if by_handle.get(handle) != (kind, layer):
            faults.append(f"listed {handle} {kind} on {layer}, the drawing had {by_handle.get(handle)}")
    for category in set(c for c, _, _ in listed.values()) | set(moved):
        count = sum(1 for c, _, _ in listed.values() if c == category)
        if moved.get(category) != count:
            faults.append(f"{category}: {count} listed, {moved.get(category)} moved")

    def expected_layer(handle, layer):
        return targets[listed[handle][0]] if handle in listed else layer

    if [h for h, _, _ in entlist] != [h for h, _, _ in before]:
        faults.append(f"ENTLIST shows handles {[h for h, _, _ in entlist]}, the drawing had "
                      f"{[h for h, _, _ in before]}")
    for (handle, kind, layer), (_, kind_after, layer_after) in zip(before, entlist):
        if kind_after != kind or layer_after != expected_layer(handle, layer):
            faults.append(f"{handle} {kind} on {layer} became {kind_after} on {layer_after}")

    saved = ezdxf.readfile(saved_path)
    auditor = saved.audit()
    if auditor.has_errors:
        faults.append(f"ezdxf's audit of {saved_path}: {[str(e.message) for e in auditor.errors]}")
    after = [(e.dxf.handle, e.dxftype(), e.dxf.layer) for e in saved.modelspace()]
    expected = [(h, kind, expected_layer(h, layer)) for h, kind, layer in before]
    if after != expected:
        faults.append(f"saved: {[a for a in after if a not in expected]} instead of "
                      f"{[e for e in expected if e not in after]}")

    def block_contents(doc):
        return {block.name: [(e.dxf.handle, e.dxftype(), e.dxf.layer) for e in block]
                for block in doc.blocks if not block.name.lower().startswith("*model")}

    # A moved dimension's own block moves with it: what lay there on the layer the
    # dimension came from lies on its new layer, so that readers drawing the block
    # show it where the dimension is (what lies on layer 0 shows there already and
    # stays); nothing else of any block changes.
    expected_blocks = block_contents(original)
    for entity in original.modelspace():
        handle = entity.dxf.handle
        if (handle in listed and entity.dxftype().endswith("DIMENSION")
                and entity.dxf.layer != "0"):
            old, new = entity.dxf.layer, expected_layer(handle, entity.dxf.layer)
            name = entity.dxf.geometry
            expected_blocks[name] = [(h, kind, new if layer.lower() == old.lower() else layer)
                                     for h, kind, layer in expected_blocks[name]]
    saved_blocks = block_contents(saved)
    for name in sorted(set(saved_blocks) | set(expected_blocks)):
        if saved_blocks.get(name) != expected_blocks.get(name):
            faults.append(f"saved: block {name} holds {saved_blocks.get(name)}, expected "
                          f"{expected_blocks.get(name)}")

    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(listed)} objects moved as listed, {len(before) - len(listed)} unchanged")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
