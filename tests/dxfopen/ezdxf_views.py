"""What the checks of saved drawings read of a file: its entities as ezdxf reads
them, and its groups and handles as they stand."""
import re


def containers(doc):
    yield "model space", doc.modelspace()
    for layout in doc.layouts:
        if not layout.is_modelspace:
            yield "layout " + layout.name, layout
    for block in doc.blocks:
        if not block.is_any_layout:
            yield "block " + block.name, block


def entities(doc):
    """handle -> (container, type, layer) of every entity."""
    found = {}
    for where, container in containers(doc):
        for entity in container:
            found[entity.dxf.handle] = (where, entity.dxftype(), entity.dxf.layer)
    return found


def groups(path):
    """The file's (code, value) pairs: the code without its blanks, the value as
    it stands but for the line end."""
    with open(path, "rb") as dxf:
        lines = dxf.read().replace(b"\r\n", b"\n").split(b"\n")
    return [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def first_difference(before, after):
    """The index of the first group that differs, or None."""
    if before == after:
        return None
    return next((i for i, (a, b) in enumerate(zip(before, after)) if a != b),
                min(len(before), len(after)))


KNOWN_SECTIONS = {b"HEADER", b"CLASSES", b"TABLES", b"BLOCKS", b"ENTITIES", b"OBJECTS"}


def sections(pairs):
    """(name, its groups) of every section of the file's groups, in file order."""
    found = []
    for index, (code, value) in enumerate(pairs):
        if code == b"0" and value.strip() == b"SECTION" and index + 1 < len(pairs):
            found.append((pairs[index + 1][1].strip(), []))
        if found:
            found[-1][1].append((code, value))
    return found


def file_handles(path):
    """The handles the file itself gives its objects (ezdxf makes some of its own
    on reading, for a SEQEND that has none)."""
    with open(path, "rb") as dxf:
        lines = dxf.read().split(b"\n")
    # A release 12 dimension style's group 5 names its arrow block (mostly none).
    return [int(lines[i + 1].strip(), 16) for i in range(2, len(lines) - 1, 2)
            if lines[i].strip() in (b"5", b"105") and lines[i - 1].strip() != b"$HANDSEED"
            and re.fullmatch(rb"[0-9A-Fa-f]+", lines[i + 1].strip())]
