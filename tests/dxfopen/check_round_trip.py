"""The round trip, checked by readers nobody here wrote.

check_round_trip.py FOLDER

FOLDER holds <name>.dxf (written by ezdxf, GDAL or the host), saved/<name>.dxf
(opened and saved by the host unchanged) and changed/<name>.dxf with
changed/<name>.txt (opened, changed and saved; the account says what changed:
"moved<TAB>handle<TAB>layer<TAB>colour", "added<TAB>type<TAB>layer" and
"altered<TAB>layer<TAB>linetype<TAB>colour<TAB>lineweight<TAB>description" for a
layer switched off and made not to plot, "looked<TAB>handle<TAB>colour<TAB>linetype
<TAB>lineweight" for an entity's own look, "weighted<TAB>handle<TAB>lineweight" for
an entity whose lineweight alone changed).

For every name:
- the saved file holds the original's groups, value for value; one of release 12
  is saved as release 2000, with every entity as ezdxf reads it from the original;
- the saved and the changed file hold every comment (group 999) of the original,
  in its order, and every entity in them the extended data it had, the changed
  ones too;
- ezdxf (its recover, as careful readers read): each entity of model space, of every paper space layout and of every
  block is still there with its handle, type and layer (so the counts per type
  and layer are equal); the changed file has the changes and nothing else lost;
  the audit finds no error in any of the files; the changed file keeps the
  sections of the original in their order, those the host does not know
  (a preview image, an application's data) group for group.
- ogrinfo reads the same layers and features from the saved file as from the
  original, and reads the changed one.
- LibreCAD's dxf2pdf draws the original and the saved file alike (the pictures,
  at 60 dpi, differ in at most 0.5 % of their pixels) and draws the changed one.
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf import recover

from ezdxf_views import (KNOWN_SECTIONS, containers, entities, file_handles, first_difference,
                         groups, sections)
from pictures import BOUND, differing, drawn, picture

NAMES = ["ezdxf_r12", "ezdxf_r2000", "ezdxf_r2000_1251", "ezdxf_r2013", "ezdxf_r2018", "gdal", "own",
         "vorschau_r2018", "namen_r2000", "klasse_r2013", "kopf_dxflib_r2000", "tabellen_r2013",
         "kennungen_r2018", "nur_entities", "ohne_kennungen", "ohne_kopf_r2018"]
# A file whose save mends it (the host names the repair when it opens it): the
# file it was made from, which its save is, group for group.
SAVED_AS = {"kopf_dxflib_r2000": "ezdxf_r2000"}
# A file whose objects the host gave handles (empty, missing, another's): what is
# compared is the file with those handles in place (kept_forms.handle_faults),
# which readers read as the host does, while they read the file itself otherwise
# (ezdxf drops the later of two entities of one handle). So for a file the host
# gave a header: ezdxf reads one of release 2000 or later without it as release 12.
READ_AS = {"kennungen_r2018": "kennungen_r2018_gegeben", "ohne_kennungen": "ohne_kennungen_gegeben",
           "ohne_kopf_r2018": "ohne_kopf_r2018_gegeben"}
FAILURES = []


def fail(name, text):
    FAILURES.append("%s: %s" % (name, text))


def counts(found):
    return collections.Counter(found.values())


def audit(name, path):
    # As careful readers read it: recover mends what it can and audits the rest.
    doc, auditor = recover.readfile(path)
    for error in auditor.errors:
        fail(name, "%s: ezdxf audit: %s" % (os.path.basename(path), error.message))
    return doc


# What ezdxf reads of an entity of release 12 that release 2000 has no place for
# (the file keeps the groups): a linear dimension's points of the angular kinds.
NOT_READ_FROM_2000 = {"DIMENSION": {"defpoint4", "defpoint5"}}


def attributes(doc):
    """handle -> (type, its attributes but owner and handle, and those of the
    attributes of a block reference) of every entity."""
    def values_of(entity):
        values = entity.dxfattribs()
        for key in {"owner", "handle"} | NOT_READ_FROM_2000.get(entity.dxftype(), set()):
            values.pop(key, None)
        return values
    found = {}
    for _, container in containers(doc):
        for entity in container:
            values = values_of(entity)
            if entity.dxftype() == "INSERT":
                values["attribs"] = [(a.dxf.handle, values_of(a)) for a in entity.attribs]
            found[entity.dxf.handle] = (entity.dxftype(), values)
    return found


def check_release12(name, original, saved):
    """A release 12 file saved in its own release: every entity with all it says."""
    if saved.dxfversion != original.dxfversion:
        fail(name, "saved as %s, not %s" % (saved.dxfversion, original.dxfversion))
    before, after = attributes(original), attributes(saved)
    for handle, value in before.items():
        if after.get(handle) != value:
            fail(name, "saved: entity %s is %s, not %s" % (handle, after.get(handle), value))


def check_upgraded(name, original, saved):
    """A release 12 file without the sections of its own form, saved as release
    2000 with them added: every entity with all it says."""
    if saved.dxfversion != "AC1015":
        fail(name, "saved as %s, not AC1015" % saved.dxfversion)
    before, after = attributes(original), attributes(saved)
    for handle, value in before.items():
        if after.get(handle) != value:
            fail(name, "saved: entity %s is %s, not %s" % (handle, after.get(handle), value))


def check_saved(name, original, saved, original_path, saved_path):
    # Nothing changed, so nothing is written otherwise: group for group the file.
    mended = SAVED_AS.get(name)
    before_groups = groups(os.path.join(os.path.dirname(original_path), mended + ".dxf")
                           if mended else original_path)
    after_groups = groups(saved_path)
    own_form = {b"HEADER", b"TABLES", b"BLOCKS", b"ENTITIES"} <= {
        section for section, _ in sections(groups(original_path))}
    if original.dxfversion < "AC1015":
        if own_form:
            check_release12(name, original, saved)
        else:
            check_upgraded(name, original, saved)
    at = first_difference(before_groups, after_groups)
    if (original.dxfversion >= "AC1015" or own_form) and at is not None:
        fail(name, "saved: group %d is %s, not %s" % (
            at, after_groups[at:at + 1], before_groups[at:at + 1]))
    before, after = entities(original), entities(saved)
    if before != after:
        lost = {h: v for h, v in before.items() if after.get(h) != v}
        gained = {h: v for h, v in after.items() if before.get(h) != v}
        fail(name, "saved: entities differ; lost %s, gained %s"
             % (sorted(lost.items())[:5], sorted(gained.items())[:5]))
    if counts(before) != counts(after):
        fail(name, "saved: counts per type and layer differ")
    # A layer an entity names that the file's table lacks (a file without tables
    # has none) is made by the host as a plain one, and saved in the table.
    named = {entity.dxf.layer for _, container in containers(original) for entity in container}
    layers = lambda doc: set(layer.dxf.name for layer in doc.layers)
    if sorted(layers(original) | named) != sorted(layers(saved)):
        fail(name, "saved: layers %s, not %s" % (sorted(layers(saved)),
                                                 sorted(layers(original) | named)))


def comments(path):
    return [value for code, value in groups(path) if code == b"999"]


def extended_data(doc):
    """handle -> {application: [(code, value)...]} of every entity that has any."""
    found = {}
    for _, container in containers(doc):
        for entity in container:
            if entity.xdata is not None and len(entity.xdata.data):
                found[entity.dxf.handle] = {
                    app: [(tag.code, tag.value) for tag in tags]
                    for app, tags in entity.xdata.data.items()}
    return found


def check_kept(name, original, other, original_path, other_path, what):
    """What the host never changes: the comments and each entity's extended data."""
    before, after = comments(original_path), comments(other_path)
    if before != after:
        fail(name, "%s: comments %s, not %s" % (what, after, before))
    before, after = extended_data(original), extended_data(other)
    for handle, data in before.items():
        if after.get(handle) != data:
            fail(name, "%s: entity %s has extended data %s, not %s"
                 % (what, handle, after.get(handle), data))


def read_account(path):
    """The host's texts: Windows-1252 with \\U+XXXX for the characters it lacks."""
    moved, added, altered, looked, weighted = None, [], None, None, None
    with open(path, encoding="cp1252") as account:
        for line in account:
            line = re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), line)
            fields = line.rstrip("\r\n").split("\t")
            if fields[0] == "moved":
                moved = (fields[1], fields[2], int(fields[3]))
            elif fields[0] == "added":
                added.append((fields[1], fields[2]))
            elif fields[0] == "looked":
                looked = (fields[1], int(fields[2]), fields[3], int(fields[4]))
            elif fields[0] == "weighted":
                weighted = (fields[1], int(fields[2]))
            elif fields[0] == "altered":
                altered = (fields[1], fields[2], int(fields[3]), int(fields[4]), fields[5])
    return moved, added, altered, looked, weighted


def check_changed(name, original, changed, changed_path, account):
    moved, added, altered, looked, weighted = read_account(account)
    look = lambda entity: entity and (entity.dxf.get("color", 256),
                                      entity.dxf.get("linetype", "BYLAYER").upper(),
                                      entity.dxf.get("lineweight", -1))
    handle, color, linetype, lineweight = looked
    found = look(changed.entitydb.get(handle))
    if found != (color, linetype, lineweight):
        fail(name, "changed: entity %s has colour, linetype, lineweight %s" % (handle, found))
    handle, lineweight = weighted
    was, found = look(original.entitydb.get(handle)), look(changed.entitydb.get(handle))
    if not was or found != (was[0], was[1], lineweight):
        fail(name, "changed: entity %s has colour, linetype, lineweight %s, not %s with %d"
             % (handle, found, was, lineweight))
    name_, linetype, color_, lineweight, description = altered
    layer = changed.layers.get(name_)
    found = (layer.dxf.linetype.upper(), abs(layer.dxf.color), layer.is_off(),
             layer.dxf.lineweight, layer.dxf.plot, layer.description)
    # Release 12 has no plot flag: the layer plots.
    plot = 0 if changed.dxfversion >= "AC1015" else 1
    if found != (linetype, color_, True, lineweight, plot, description):
        fail(name, "changed: layer %s is %s" % (name_, found))
    if linetype not in changed.linetypes:
        fail(name, "changed: the linetype %s is missing" % linetype)
    before, after = entities(original), entities(changed)
    expected = dict(before)
    handle, layer, color = moved
    where, kind, _ = expected[handle]
    expected[handle] = (where, kind, layer)
    for h, value in expected.items():
        if after.get(h) != value:
            fail(name, "changed: entity %s is %s, not %s" % (h, after.get(h), value))
    entity = changed.entitydb.get(handle)
    if entity is None or entity.dxf.get("color") != color:
        fail(name, "changed: entity %s has not colour %d" % (handle, color))
    new = [v for h, v in after.items() if h not in before]
    new_in_model = sorted((kind, layer) for where, kind, layer in new if where == "model space")
    if new_in_model != sorted(added):
        fail(name, "changed: new in model space %s, not %s" % (new_in_model, sorted(added)))
    old_blocks = {where for where, _, _ in before.values()}
    for where, kind, layer in new:
        if where != "model space" and where in old_blocks:
            fail(name, "changed: a new %s went into the file's %s" % (kind, where))
    seed = int(changed.header["$HANDSEED"], 16)
    handles = file_handles(changed_path)
    twice = sorted("%X" % h for h, n in collections.Counter(handles).items() if n > 1)
    if twice:
        fail(name, "changed: handles given twice: %s" % twice[:10])
    highest = max(handles)
    if seed <= highest:
        fail(name, "changed: $HANDSEED %X is not above the highest handle %X" % (seed, highest))


def check_kept_sections(name, original_path, changed_path):
    """The changed file has the sections of the original in their order, and
    those the host does not know group for group."""
    before, after = sections(groups(original_path)), sections(groups(changed_path))
    if [n for n, _ in before] != [n for n, _ in after]:
        fail(name, "changed: sections %s, not %s" % ([n for n, _ in after], [n for n, _ in before]))
        return
    for (section, kept), (_, written) in zip(before, after):
        if section not in KNOWN_SECTIONS and kept != written:
            fail(name, "changed: the section %s is not written back as read" % section)


def ogr_features(path):
    result = subprocess.run(["ogrinfo", "-ro", "-al", "-q", path], capture_output=True,
                            text=True, errors="replace")
    if result.returncode != 0:
        return None
    # The first lines name the file; the features follow.
    return [line for line in result.stdout.splitlines() if path not in line]


def check_ogr(name, original, saved, changed, upgraded):
    before, after, later = ogr_features(original), ogr_features(saved), ogr_features(changed)
    if before is None or after is None or later is None:
        fail(name, "ogrinfo cannot read one of the files")
        return
    if upgraded:
        # The subclass markers are what release 2000 adds.
        before, after = ([line for line in lines if not line.startswith("  SubClasses ")]
                         for lines in (before, after))
    if before != after:
        diff = [line for line in after if line not in before][:5]
        fail(name, "ogrinfo reads other features from the saved file: %s" % diff)
    if not any("OGRFeature" in line for line in before):
        fail(name, "ogrinfo reads no feature from the original")
    if sum("OGRFeature" in line for line in later) <= sum("OGRFeature" in line for line in before):
        fail(name, "ogrinfo reads no new feature from the changed file")


def check_pictures(name, original, saved, changed, folder):
    before, after, later = (picture(p, os.path.join(folder, kind)) for p, kind in
                            ((original, "original"), (saved, "saved"), (changed, "changed")))
    if not drawn(before) or not drawn(after) or not drawn(later):
        fail(name, "dxf2pdf draws nothing of one of the files")
        return
    share = differing(before, after)
    if share is None:
        fail(name, "dxf2pdf: the pictures differ in size")
        return
    print("%s: dxf2pdf pictures of original and saved differ in %.3f %% of the pixels"
          % (name, 100 * share))
    if share > BOUND:
        fail(name, "dxf2pdf draws the saved file otherwise (%.2f %% of pixels)" % (100 * share))


def main():
    folder = sys.argv[1]
    pictures = tempfile.mkdtemp(prefix="round_trip_pictures_")
    try:
        for name in NAMES:
            original = os.path.join(folder, READ_AS.get(name, name) + ".dxf")
            saved = os.path.join(folder, "saved", name + ".dxf")
            changed = os.path.join(folder, "changed", name + ".dxf")
            account = os.path.join(folder, "changed", name + ".txt")
            missing = [p for p in (original, saved, changed, account) if not os.path.exists(p)]
            if missing:
                fail(name, "missing %s" % missing)
                continue
            docs = [audit(name, p) for p in (original, saved, changed)]
            check_saved(name, docs[0], docs[1], original, saved)
            check_changed(name, docs[0], docs[2], changed, account)
            check_kept(name, docs[0], docs[1], original, saved, "saved")
            check_kept(name, docs[0], docs[2], original, changed, "changed")
            if docs[0].dxfversion >= "AC1015":
                check_kept_sections(name, original, changed)
            check_ogr(name, original, saved, changed, docs[0].dxfversion < "AC1015")
            # A mended file is drawn as the file it was made from.
            drawn_as = os.path.join(folder, SAVED_AS[name] + ".dxf") if name in SAVED_AS else original
            check_pictures(name, drawn_as, saved, changed, pictures)
    finally:
        shutil.rmtree(pictures, ignore_errors=True)
    for failure in FAILURES:
        print(failure)
    sys.exit(1 if FAILURES else 0)


main()
