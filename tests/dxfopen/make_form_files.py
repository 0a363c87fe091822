"""Drawings in the forms careful readers read, for the library test's program and
check (library_test.cpp, check_library.py): ezdxf's drawings of release R12, R2000,
R2013 and R2018 edited by hand into each form, and small files written by hand.

make_form_files.py FOLDER

Writes FOLDER/<name>.dxf and FOLDER/library.txt, one line a drawing:
"path<TAB>form<TAB>sha256<TAB>source<TAB>drawn" (the path as Wine sees it;
source is the drawing an edited one was made from, empty for the others; drawn is
"itself" for one whose pictures are drawn of it rather than of its source, or the
path of the file whose picture stands for it). The
forms, per release:
- vorschau: a preview image (THUMBNAILIMAGE) and a data section (ACDSDATA);
- namen (from R2000): a dimension style's text style named where its handle belongs;
- kopf_dxflib (from R2000): the HEADER as dxflib 2 writes it, most of its
  variables after its ENDSEC;
- leere_kennung: an entity whose group 5 is empty;
- doppelte_kennung: two entities with the same handle;
- ohne_kopf: no HEADER section;
- ohne_kennungen: no group 5 anywhere (R12 with $HANDLING 0);
- block_ohne_name: a block without its name;
- block_ohne_eintrag, ohne_layouts, ohne_layoutverweise (from R2000): a block
  without its block record, no LAYOUT objects, block records without the handle
  of their layout;
- binaer: the drawing as binary DXF;
- binaer_ohne_kopf, binaer_ohne_kennungen: the forms without HEADER and without
  handles as binary DXF (the text twin is what dxf2pdf draws of the first, as
  it draws no binary file without a header).
By hand: ac1003, a file of release 2.x: a short HEADER, ENTITIES, no handles, no
tables.

Every one of them must open, and save whole.
"""
import hashlib
import os
import re
import sys

import ezdxf
from ezdxf.lldxf.const import acad_release_to_dxf_version
from ezdxf.lldxf.types import BINARY_DATA
from ezdxf.lldxf.tagwriter import BinaryTagWriter

import kept_forms

RELEASES = ("R12", "R2000", "R2013", "R2018")


def drawing(version):
    doc = ezdxf.new(version, setup=True)
    doc.header["$INSUNITS"] = 4
    doc.layers.add("Wand", color=1)
    doc.layers.add("Maße", color=3, linetype="DASHED")
    msp = doc.modelspace()
    msp.add_line((0, 0), (40, 0), dxfattribs={"layer": "Wand"})
    msp.add_line((40, 0), (40, 30), dxfattribs={"layer": "Wand"})
    msp.add_circle((20, 15), 6, dxfattribs={"layer": "Maße"})
    msp.add_arc((10, 10), 5, 0, 120, dxfattribs={"layer": "Wand"})
    msp.add_text("Größe", dxfattribs={"layer": "Maße", "insert": (2, 32), "height": 2})
    block = doc.blocks.new("Tür")
    block.add_line((0, 0), (5, 5))
    block.add_arc((0, 0), 5, 0, 90)
    msp.add_blockref("Tür", (30, 5), dxfattribs={"layer": "Wand"})
    msp.add_linear_dim(base=(0, -5), p1=(0, 0), p2=(40, 0),
                       dxfattribs={"layer": "Maße"}).render()
    doc.layout("Layout1").add_line((0, 0), (10, 10))
    return doc


def _entity_handles(text):
    """The group 5 (its start and end) of each LINE of ENTITIES."""
    start = text.index("  2\nENTITIES\n")
    return [m.span(1) for m in re.finditer(r"\n  0\nLINE\n  5\n([0-9A-F]+)\n", text[start:])]


def empty_handle(text):
    start = text.index("  2\nENTITIES\n")
    at, end = _entity_handles(text)[0]
    return text[:start + at] + text[start + end:]


def duplicate_handle(text):
    start = text.index("  2\nENTITIES\n")
    (a, b), (c, d) = _entity_handles(text)[:2]
    return text[:start + c] + text[start + a:start + b] + text[start + d:]


def without_header(text):
    start = text.index("  0\nSECTION\n  2\nHEADER\n")
    end = text.index("  0\nENDSEC\n", start) + len("  0\nENDSEC\n")
    return text[:start] + text[end:]


def _objects(text, section):
    """(start, end) of each object of the section: from its group 0 to the next."""
    start = text.index("  2\n%s\n" % section)
    end = text.index("  0\nENDSEC\n", start)
    marks = [m.start() + 1 for m in re.finditer(r"\n  0\n", text[start - 1:end + 1])]
    marks = [start - 1 + at for at in marks] + [end]
    return list(zip(marks, marks[1:]))


def _without_groups(text, first, end, pattern):
    return text[:first] + re.sub(pattern, "\n", text[first:end]) + text[end:]


# The block's name as read_text gives it: in cp1252 before R2007, in UTF-8 from it.
DOOR = "(?:Tür|%s)" % "Tür".encode("utf-8").decode("latin-1")


def _object_of(text, section, kind):
    return next((a, b) for a, b in _objects(text, section)
                if text[a:b].startswith("  0\n%s\n" % kind)
                and re.search(r"\n  2\n%s\n" % DOOR, text[a:b]))


def block_without_name(text):
    """The block Tür with neither its name (2) nor its other name (3)."""
    first, end = _object_of(text, "BLOCKS", "BLOCK")
    return _without_groups(text, first, end, r"\n  [23]\n%s\n" % DOOR)


def block_without_record(text):
    """The block Tür without its record in the table BLOCK_RECORD."""
    first, end = _object_of(text, "TABLES", "BLOCK_RECORD")
    return text[:first] + text[end:]


def without_layouts(text):
    """No LAYOUT object: the layouts' dictionary names handles that are not there."""
    for first, end in reversed(_objects(text, "OBJECTS")):
        if text[first:end].startswith("  0\nLAYOUT\n"):
            text = text[:first] + text[end:]
    return text


def without_layout_links(text):
    """Block records without the handle of their layout (340)."""
    for first, end in reversed(_objects(text, "TABLES")):
        if text[first:end].startswith("  0\nBLOCK_RECORD\n"):
            text = _without_groups(text, first, end, r"\n340\n[0-9A-Fa-f]+\n")
    return text


def without_handles(doc, path):
    """Release 12 without any handle ($HANDLING 0); a later release with none on
    its entities (its tables and objects cannot do without them)."""
    doc.header["$HANDLING"] = 0
    doc.saveas(path)
    text = kept_forms.read_text(path)
    if doc.dxfversion == "AC1009":
        text = re.sub(r"\n  5\n[0-9A-Fa-f]*\n", "\n", text).replace("  9\n$HANDSEED\n", "")
    else:
        start = text.index("  2\nENTITIES\n")
        end = text.index("  0\nENDSEC\n", start)
        text = text[:start] + re.sub(r"\n  5\n[0-9A-Fa-f]*\n", "\n", text[start:end]) + text[end:]
    kept_forms.write_text(path, text)


def as_binary(source, path, version):
    """The groups of a text file as binary DXF of that release, as they stand: a
    file without a header keeps none (ezdxf's own binary save writes its document
    whole)."""
    with open(source, "rb") as dxf:
        lines = dxf.read().decode("utf-8" if version >= "R2007" else "cp1252").splitlines()
    with open(path, "wb") as out:
        writer = BinaryTagWriter(out, dxfversion=acad_release_to_dxf_version[version],
                                 encoding="utf-8" if version >= "R2007" else "cp1252")
        writer.write_signature()
        for code, value in zip(lines[0::2], lines[1::2]):
            code = int(code)
            value = value.strip() if code != 1 else value
            writer.write_tag2(code, bytes.fromhex(value) if code in BINARY_DATA else value)


def with_sections(text):
    """The preview and the data section after the last section (R12 has no OBJECTS)."""
    end = text.rindex("  0\nEOF")
    return text[:end] + kept_forms.DATA_SECTION + kept_forms.THUMBNAIL + text[end:]


AC1003 = ("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1003\n"
          "  9\n$INSBASE\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
          "  9\n$EXTMIN\n 10\n0.0\n 20\n0.0\n  9\n$EXTMAX\n 10\n40.0\n 20\n30.0\n"
          "  9\n$LIMMIN\n 10\n0.0\n 20\n0.0\n  9\n$LIMMAX\n 10\n420.0\n 20\n297.0\n"
          "  9\n$CLAYER\n  8\n0\n  0\nENDSEC\n"
          "  0\nSECTION\n  2\nENTITIES\n"
          "  0\nLINE\n  8\nWAND\n 10\n0.0\n 20\n0.0\n 11\n40.0\n 21\n0.0\n"
          "  0\nLINE\n  8\nWAND\n 10\n40.0\n 20\n0.0\n 11\n40.0\n 21\n30.0\n"
          "  0\nCIRCLE\n  8\nMASSE\n 62\n3\n 10\n20.0\n 20\n15.0\n 40\n6.0\n"
          "  0\nARC\n  8\nWAND\n 10\n10.0\n 20\n10.0\n 40\n5.0\n 50\n0.0\n 51\n120.0\n"
          "  0\nTEXT\n  8\nMASSE\n 10\n2.0\n 20\n32.0\n 40\n2.0\n  1\nPLAN\n"
          "  0\nENDSEC\n  0\nEOF\n")

def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    made = []

    def path(name):
        return os.path.join(folder, name + ".dxf")

    def edited(name, form, source, change):
        kept_forms.write_text(path(name), change(kept_forms.read_text(source)))
        made.append((name, form, source, ""))

    for release in RELEASES:
        base = "ezdxf_" + release.lower()
        doc = drawing(release)
        doc.saveas(path(base))
        made.append((base, "ezdxf", None, ""))
        edited(base + "_vorschau", "vorschau", path(base), with_sections)
        if release != "R12":
            kept_forms.with_names(path(base), path(base + "_namen"))
            made.append((base + "_namen", "namen", path(base), ""))
            kept_forms.dxflib_header(path(base), path(base + "_kopf_dxflib"))
            made.append((base + "_kopf_dxflib", "kopf_dxflib", path(base), ""))
        # ezdxf cannot read a block without a name: the save must give the file back.
        kept_forms.write_text(path(base + "_block_ohne_name"),
                              block_without_name(kept_forms.read_text(path(base))))
        made.append((base + "_block_ohne_name", "block_ohne_name", None, ""))
        if release != "R12":
            edited(base + "_block_ohne_eintrag", "block_ohne_eintrag", path(base),
                   block_without_record)
            edited(base + "_ohne_layouts", "ohne_layouts", path(base), without_layouts)
            edited(base + "_ohne_layoutverweise", "ohne_layoutverweise", path(base),
                   without_layout_links)
        edited(base + "_leere_kennung", "leere_kennung", path(base), empty_handle)
        edited(base + "_doppelte_kennung", "doppelte_kennung", path(base), duplicate_handle)
        # Drawn as itself: without the header's dimension and text variables dxf2pdf
        # draws it otherwise than the drawing it was made from, and so must the save.
        # ezdxf reads a file of release 2000 or later without its header as one of
        # release 12, which it cannot: its entities are compared with those of the
        # drawing it was made from.
        kept_forms.write_text(path(base + "_ohne_kopf"), without_header(kept_forms.read_text(path(base))))
        made.append((base + "_ohne_kopf", "ohne_kopf", None if release == "R12" else path(base),
                     "itself"))
        without_handles(drawing(release), path(base + "_ohne_kennungen"))
        made.append((base + "_ohne_kennungen", "ohne_kennungen", path(base), ""))
        drawing(release).saveas(path(base + "_binaer"), fmt="bin")
        made.append((base + "_binaer", "binaer", path(base), ""))
        as_binary(path(base + "_ohne_kopf"), path(base + "_binaer_ohne_kopf"), release)
        made.append((base + "_binaer_ohne_kopf", "binaer_ohne_kopf",
                     None if release == "R12" else path(base), path(base + "_ohne_kopf")))
        as_binary(path(base + "_ohne_kennungen"), path(base + "_binaer_ohne_kennungen"), release)
        made.append((base + "_binaer_ohne_kennungen", "binaer_ohne_kennungen", path(base), ""))
    kept_forms.write_text(path("ac1003"), AC1003)
    made.append(("ac1003", "ac1003", None, ""))
    with open(os.path.join(folder, "library.txt"), "w", encoding="utf-8", newline="\n") as out:
        for name, form, source, drawn in made:
            with open(path(name), "rb") as dxf:
                digest = hashlib.sha256(dxf.read()).hexdigest()
            wine = "Z:" + os.path.abspath(path(name)).replace("/", "\\")
            out.write("%s\t%s\t%s\t%s\t%s\n" % (wine, form, digest, source or "", drawn))
    print("%d drawings in %d forms" % (len(made), len({form for _, form, _, _ in made})))


main()
