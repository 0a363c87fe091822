"""Binary DXF saved by the host, checked by ezdxf.

check_binary_files.py FOLDER

FOLDER holds <name>_bin.dxf (ezdxf's binary drawing), saved/<name>_bin.dxf (opened
and saved by the host unchanged), saved/<name>.dxf (its ASCII twin opened and
saved the same way) and changed/<name>_bin.dxf (a layer "Neu Änderung" and a line
on it added). For every name, each file the host saved:
- is binary DXF, of the release ezdxf reads from the ASCII twin's save;
- opens in ezdxf (readfile) and passes its audit with no error the original lacks,
  and its groups, written as ASCII by ezdxf's own tag writer, do so in ezdxf's
  recover as well (recover reads no binary DXF);
- holds every entity of the original (model space, layouts, blocks) by handle,
  type and layer; the unchanged save nothing else, the changed one the line too;
- saved unchanged from release 2000 on: ezdxf's tags, group for group, those of
  the original.
"""
import io
import os
import sys

import ezdxf
from ezdxf import recover
from ezdxf.lldxf.tagger import binary_tags_loader
from ezdxf.lldxf.tagwriter import TagWriter

NAMES = ["r12", "r2000", "r2013", "r2018"]
SENTINEL = b"AutoCAD Binary DXF\r\n\x1a\x00"
NEW_LAYER = "Neu Änderung"
FAILURES = []


def fail(name, text):
    FAILURES.append("%s: %s" % (name, text))


def read(name, path):
    with open(path, "rb") as dxf:
        data = dxf.read()
    if not data.startswith(SENTINEL):
        fail(name, "%s is no binary DXF" % path)
    doc = ezdxf.readfile(path)
    errors = {error.message for error in doc.audit().errors}
    text = io.StringIO()
    writer = TagWriter(text, dxfversion=doc.dxfversion)
    for tag in binary_tags_loader(data):
        writer.write_tag(tag)
    encoding = "utf8" if doc.dxfversion >= "AC1021" else doc.encoding
    _, auditor = recover.read(io.BytesIO(text.getvalue().encode(encoding)))
    errors |= {"recover: " + error.message for error in auditor.errors}
    return doc, data, errors


def entities(doc):
    found = set()
    for layout in doc.layouts:
        for entity in layout:
            found.add(("layout " + layout.name, entity.dxf.handle, entity.dxftype(),
                       entity.dxf.layer))
    for block in doc.blocks:
        if not block.is_any_layout:
            for entity in block:
                found.add(("block " + block.name, entity.dxf.handle, entity.dxftype(),
                           entity.dxf.layer))
    return found


def tags(data):
    return [(tag.code, tag.value) for tag in binary_tags_loader(data)]


def check(name, folder):
    original, original_data, original_errors = read(name, os.path.join(folder, name + "_bin.dxf"))
    saved, saved_data, saved_errors = read(name, os.path.join(folder, "saved", name + "_bin.dxf"))
    changed, _, changed_errors = read(name, os.path.join(folder, "changed", name + "_bin.dxf"))
    twin = ezdxf.readfile(os.path.join(folder, "saved", name + ".dxf"))
    for doc, what in ((saved, "saved"), (changed, "changed")):
        if doc.dxfversion != twin.dxfversion:
            fail(name, "%s as %s, its ASCII twin as %s" % (what, doc.dxfversion, twin.dxfversion))
    for errors, what in ((saved_errors, "saved"), (changed_errors, "changed")):
        for error in sorted(errors - original_errors):
            fail(name, "%s: ezdxf finds: %s" % (what, error))
    before, after, after_change = entities(original), entities(saved), entities(changed)
    if before != after:
        fail(name, "saved: lost %s, gained %s" % (sorted(before - after)[:5],
                                                  sorted(after - before)[:5]))
    lost = before - after_change
    gained = [e for e in after_change - before if e[2] == "LINE" and e[3] == NEW_LAYER]
    if lost or len(gained) != 1 or len(after_change - before) != 1:
        fail(name, "changed: lost %s, gained %s" % (sorted(lost)[:5],
                                                    sorted(after_change - before)[:5]))
    if NEW_LAYER not in changed.layers:
        fail(name, "changed: no layer %s" % NEW_LAYER)
    if original.dxfversion >= "AC1015":
        before_tags, after_tags = tags(original_data), tags(saved_data)
        if before_tags != after_tags:
            at = next((i for i, (a, b) in enumerate(zip(before_tags, after_tags)) if a != b),
                      min(len(before_tags), len(after_tags)))
            fail(name, "saved: tag %d is %s, not %s" % (at, after_tags[at:at + 1],
                                                       before_tags[at:at + 1]))
    print("%s: saved as %s binary, %d entities, %d tags, %d audit errors (original %d)" % (
        name, saved.dxfversion, len(after), len(tags(saved_data)), len(saved_errors),
        len(original_errors)))


def main():
    folder = sys.argv[1]
    for name in NAMES:
        check(name, folder)
    for failure in FAILURES:
        print(failure)
    sys.exit(1 if FAILURES else 0)


if __name__ == "__main__":
    main()
