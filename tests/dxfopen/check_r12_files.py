"""The drawings of release 12 and older as the host saved them (dxf_r12), read by
ezdxf's recover and drawn by LibreCAD's dxf2pdf.

check_r12_files.py FOLDER

For each drawing of make_r12_files.py: saved unchanged it is of the release it was
read in, group for group the original, and ezdxf reads the same entities (type,
layer and every attribute: points with Z, extrusion, vertices, attributes);
saved changed it holds the same with the first entity moved onto "Neu Änderung"
in colour 3 and a LINE and a closed POLYLINE added there; saved as R2000 through
SAVEAS's Format it is AC1015 with the same entities. The
audit finds no more errors in any of them than in the original, and dxf2pdf draws
the saved and the R2000 file as the original (at most 0.5 % of the pixels differ).

The later drawings saved as R12 (als_r12/spaet_<release>.dxf) are AC1009, and hold
every entity of the original but the spline, the ellipses and the mtext, with the
same attributes; a light polyline as a POLYLINE of the same points, widths, bulges
and elevation. dxf2pdf draws them as the original without those three kinds.
"""
import logging
import os
import shutil
import sys
import tempfile

from ezdxf import recover

from pictures import BOUND, differing, drawn, picture
from ezdxf_views import containers, first_difference, groups

logging.getLogger("ezdxf").setLevel(logging.CRITICAL)

NAMES = ["alle_r12", "alt_ac1003"]
LATER = ["spaet_r2000", "spaet_r2018"]
LEFT_OUT = {"SPLINE", "ELLIPSE", "MTEXT"}
NEW_LAYER = "Neu Änderung"
FAILURES = []


def without_given_handles(found):
    """The groups without handles and $HANDSEED: what a file that had none gets
    when it is read (every object a handle of its own)."""
    kept, skip = [], False
    for group in found:
        if skip:
            skip = False
            continue
        if group == (b"9", b"$HANDSEED"):
            skip = True
            continue
        if group[0] != b"5":
            kept.append(group)
    return kept


def fail(name, text):
    FAILURES.append("%s: %s" % (name, text))


def read(name, path):
    doc, auditor = recover.readfile(path)
    return doc, len(auditor.errors) + len(doc.audit().errors)


def values(entity):
    found = {k: v for k, v in entity.dxfattribs().items() if k not in ("handle", "owner")}
    if entity.dxftype() == "POLYLINE":
        found["vertices"] = [values(v) for v in entity.vertices]
    if entity.dxftype() == "INSERT":
        found["attribs"] = [values(a) for a in entity.attribs]
    return found


def drawing(doc):
    """Every entity of every layout and block in order, with all it says."""
    return [(where, entity.dxftype(), values(entity))
            for where, container in containers(doc) for entity in container]


def compare(name, what, expected, found):
    if len(expected) != len(found):
        fail(name, "%s: %d entities, not %d" % (what, len(found), len(expected)))
    for i, (a, b) in enumerate(zip(expected, found)):
        if a != b:
            fail(name, "%s: entity %d is %s, not %s" % (what, i, b, a))
            return


def check_pictures(name, original, others, folder):
    before = picture(original, os.path.join(folder, name, "original"))
    if not drawn(before):
        fail(name, "dxf2pdf draws nothing of the original")
        return
    for what, path in others:
        after = picture(path, os.path.join(folder, name, what))
        share = differing(before, after) if drawn(after) else None
        if share is None:
            fail(name, "dxf2pdf draws the %s file in another size or not at all" % what)
            continue
        print("%s: dxf2pdf pictures of original and %s differ in %.3f %% of the pixels"
              % (name, what, 100 * share))
        if share > BOUND:
            fail(name, "dxf2pdf draws the %s file otherwise (%.2f %%)" % (what, 100 * share))


def check(name, folder, pictures):
    original_path = os.path.join(folder, name + ".dxf")
    paths = {kind: os.path.join(folder, kind, name + ".dxf") for kind in ("saved", "changed")}
    r2000 = os.path.join(folder, "r2000", name + ".dxf")
    original, errors = read(name, original_path)
    expected = drawing(original)
    for kind, path in paths.items():
        doc, found_errors = read(name, path)
        if found_errors > errors:
            fail(name, "%s: %d audit errors, the original %d" % (kind, found_errors, errors))
        if doc.dxfversion != original.dxfversion:
            fail(name, "%s as %s, not %s" % (kind, doc.dxfversion, original.dxfversion))
        found = drawing(doc)
        if kind == "saved":
            before, after = groups(original_path), groups(path)
            if not any(group[0] == b"5" for group in before):
                # Read without handles, saved with those it was given.
                before, after = before, without_given_handles(after)
            at = first_difference(before, after)
            if at is not None:
                fail(name, "saved: group %d is %s, not %s"
                     % (at, after[at:at + 1], before[at:at + 1]))
            compare(name, kind, expected, found)
            continue
        changed = [list(e) for e in expected]
        first = next(i for i, e in enumerate(changed) if e[0] == "model space")
        changed[first][2] = dict(changed[first][2], layer=NEW_LAYER, color=3)
        in_model = sum(1 for e in expected if e[0] == "model space")
        found_in_model = [e for e in found if e[0] == "model space"]
        added = found_in_model[in_model:]
        kept = found_in_model[:in_model] + [e for e in found if e[0] != "model space"]
        compare(name, kind, [tuple(e) for e in changed], kept)
        if [(where, kind_, v["layer"]) for where, kind_, v in added] != [
                ("model space", "LINE", NEW_LAYER), ("model space", "POLYLINE", NEW_LAYER)]:
            fail(name, "changed: added %s" % added)
        elif len(added[-1][2]["vertices"]) != 4 or not added[-1][2]["flags"] & 1:
            fail(name, "changed: the rectangle is %s" % (added[-1][2],))
        if NEW_LAYER not in doc.layers:
            fail(name, "changed: no layer %s" % NEW_LAYER)
    others = [("saved", paths["saved"])]
    doc, found_errors = read(name, r2000)
    if doc.dxfversion != "AC1015":
        fail(name, "r2000 as %s" % doc.dxfversion)
    if found_errors > errors:
        fail(name, "r2000: %d audit errors, the original %d" % (found_errors, errors))
    compare(name, "r2000", expected, drawing(doc))
    others.append(("r2000", r2000))
    check_pictures(name, original_path, others, pictures)


def polyline_points(entity):
    if entity.dxftype() == "LWPOLYLINE":
        return ([tuple(p) for p in entity.get_points("xyseb")], entity.dxf.elevation,
                entity.closed)
    return ([(v.dxf.location.x, v.dxf.location.y, v.dxf.start_width, v.dxf.end_width,
              v.dxf.bulge) for v in entity.vertices], entity.dxf.elevation.z, entity.is_closed)


def holds(before, after):
    """Whether every attribute R12 kept (in after) is the original's (lists of
    attributes, as an insert's, item by item)."""
    for key, value in after.items():
        was = before.get(key)
        if isinstance(value, list):
            if not isinstance(was, list) or len(was) != len(value) or \
                    not all(holds(w, v) for w, v in zip(was, value)):
                return False
        elif was != value:
            return False
    return True


def kept_entities(doc):
    return [(where, entity) for where, container in containers(doc)
            if not where.startswith("layout") for entity in container]


def check_later(name, folder, pictures):
    original_path = os.path.join(folder, name + ".dxf")
    path = os.path.join(folder, "als_r12", name + ".dxf")
    original, _ = read(name, original_path)
    doc, found_errors = read(name, path)
    if doc.dxfversion != "AC1009":
        fail(name, "as R12: %s" % doc.dxfversion)
    if found_errors:
        fail(name, "as R12: %d audit errors" % found_errors)
    expected = [(w, e) for w, e in kept_entities(original) if e.dxftype() not in LEFT_OUT]
    found = kept_entities(doc)
    if [w for w, _ in expected] != [w for w, _ in found]:
        fail(name, "as R12: entities in %s, not %s" % ([w for w, _ in found],
                                                        [w for w, _ in expected]))
        return
    for (where, before), (_, after) in zip(expected, found):
        if before.dxftype() == "LWPOLYLINE":
            if after.dxftype() != "POLYLINE" or polyline_points(before) != polyline_points(after):
                fail(name, "as R12: %s %s, not %s" % (after.dxftype(), polyline_points(after),
                                                       polyline_points(before)))
            continue
        a, b = values(before), values(after)
        if before.dxftype() != after.dxftype() or not holds(a, b):
            fail(name, "as R12: %s %s, not %s %s" % (after.dxftype(), b, before.dxftype(), a))
    # The original without what R12 cannot hold, as ezdxf writes it.
    for entity in list(original.modelspace()):
        if entity.dxftype() in LEFT_OUT:
            original.modelspace().delete_entity(entity)
    for block in original.blocks:
        for entity in list(block):
            if entity.dxftype() in LEFT_OUT:
                block.delete_entity(entity)
    without = os.path.join(pictures, name + "_ohne.dxf")
    original.saveas(without)
    check_pictures(name, without, [("as R12", path)], pictures)


def main():
    folder = sys.argv[1]
    pictures = tempfile.mkdtemp(prefix="r12_pictures_")
    try:
        for name in NAMES:
            try:
                check(name, folder, pictures)
            except Exception as error:  # a file ezdxf cannot read at all
                fail(name, "%s: %s" % (type(error).__name__, error))
        for name in LATER:
            try:
                check_later(name, folder, pictures)
            except Exception as error:
                fail(name, "%s: %s" % (type(error).__name__, error))
    finally:
        shutil.rmtree(pictures, ignore_errors=True)
    for failure in FAILURES:
        print(failure)
    sys.exit(1 if FAILURES else 0)


main()
