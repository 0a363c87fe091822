"""Drawings in forms that careful readers read and strict ones refuse, made from
drawings ezdxf wrote by editing their groups by hand (ezdxf writes none of these
forms itself):

- vorschau_r2018: a preview image (THUMBNAILIMAGE) after OBJECTS, a data section
  (ACDSDATA) and a section of an application of its own between them, whose
  values fit no group code of the format;
- namen_r2000: names where handles belong, as LibreCAD writes them: a dimension
  style's text style "Standard" and an empty arrow block, a layer's plot style
  "Normal";
- klasse_r2013: an object of another application whose class data holds groups 5
  that are no handles;
- kopf_dxflib_r2000: the header as dxflib 2 writes it: its first three variables in
  the HEADER, the others after its ENDSEC, ended by a second ENDSEC (saved, the
  drawing is the ezdxf_r2000 it was made from again, group for group);
- tabellen_r2013: the LAYER table without its TABLE head, a linetype after its
  table's ENDTAB, and $XCLIPFRAME written as a group 290 of 2;
- kennungen_r2018: a circle with an empty handle, an arc and the last line with
  handles entities before them have, a 3DFACE without a handle. Beside it,
  kennungen_r2018_gegeben is the file with the handles a careful reader gives
  them (from $HANDSEED on, in file order; the first of a handle keeps it), which
  its save is, group for group.

- nur_entities: the ENTITIES section of a drawing alone, as CAM and GIS programs
  write a file, without $ACADVER (so of release 12), its handles kept;
- ohne_kennungen: the same without any handle; ohne_kennungen_gegeben is it
  with the handles the host gives it, from 1 on in file order.

- ohne_kopf_r2018: a drawing of release 2018 without its HEADER; beside it,
  ohne_kopf_r2018_gegeben is it with the header its save adds: the release its
  texts show (UTF-8 beyond ASCII: 2007, AC1021), the code page, the handle seed
  above its handles and the current layer.

Beside kopf_dxflib_r2000, tabellen_r2013, kennungen_r2018, ohne_kennungen and
ohne_kopf_r2018, <name>.ergaenzt holds what OPEN names as mended.
"""
import re

THUMBNAIL = ("  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n8\n310\n424D0600000000000000\n"
             "310\n00FF00FF00FF\n  0\nENDSEC\n")
DATA_SECTION = ("  0\nSECTION\n  2\nACDSDATA\n 70\n2\n 71\n2\n  0\nACDSSCHEMA\n 90\n0\n"
                "  1\nAcDb3DSolid_ASM_Data\n  2\nAcDbDs::ID\n280\n10\n 91\n8\n  0\nACDSRECORD\n"
                " 90\n0\n  2\nAcDbDs::ID\n280\n10\n  2\nASM_Data\n280\n15\n 94\n2\n310\nFFFF\n"
                "  0\nENDSEC\n")
OWN_SECTION = ("  0\nSECTION\n  2\nDORQ_EIGENES\n  5\nkeine Kennung\n290\n7\n"
               "  0\nEINTRAG\n 70\n70000\n340\nirgendwer\n  0\nENDSEC\n")


def read_text(path):
    with open(path, encoding="latin-1", newline="") as dxf:
        return dxf.read()


def write_text(path, text):
    with open(path, "w", encoding="latin-1", newline="") as dxf:
        dxf.write(text)


def _write_mended(target, repairs):
    """Beside the file, what OPEN names as mended (in the host's code page)."""
    with open(target[:-4] + ".ergaenzt", "w", encoding="cp1252", newline="") as out:
        out.write("; beim Lesen erg\u00e4nzt: " + repairs)


def _after_section(text, name, inserted):
    """The text with inserted after the end of the section of that name."""
    start = text.index("  2\n%s\n" % name)
    end = text.index("  0\nENDSEC\n", start) + len("  0\nENDSEC\n")
    return text[:end] + inserted + text[end:]


def with_sections(source, target):
    text = read_text(source)
    # GDAL reads no file with groups before the first object of a section
    # it meets before the end of ENTITIES.
    text = _after_section(text, "OBJECTS", DATA_SECTION + OWN_SECTION + THUMBNAIL)
    write_text(target, text)


def with_names(source, target):
    text = read_text(source)
    # Every dimension style's text style by name, and an empty arrow block after it.
    text = re.sub(r"(\n  0\nDIMSTYLE\n(?:(?!\n  0\n).)*?\n)340\n[0-9A-F]+\n",
                  r"\g<1>340\nStandard\n341\n\n", text, flags=re.S)
    if "340\nStandard\n" not in text:
        raise SystemExit("%s: no dimension style with a text style" % source)
    # The plot style of the first layer by name.
    text = re.sub(r"(\n  0\nLAYER\n(?:(?!\n  0\n).)*?\n)390\n[0-9A-F]+\n",
                  r"\g<1>390\nNormal\n", text, count=1, flags=re.S)
    write_text(target, text)


def with_class_data(source, target):
    text = read_text(source)
    seed = re.search(r"\$HANDSEED\n  5\n([0-9A-F]+)\n", text)
    handle = int(seed.group(1), 16)
    text = text.replace(seed.group(0), "$HANDSEED\n  5\n%X\n" % (handle + 1))
    root = re.search(r"SECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\n([0-9A-F]+)\n", text)
    obj = ("  0\nDORQ_DATEN\n  5\n%X\n330\n%s\n100\nDorqDaten\n  5\nWert der Klasse\n"
           "  5\n\n 70\n3\n" % (handle, root.group(1)))
    end = text.index("  0\nENDSEC\n", text.index("  2\nOBJECTS\n"))
    write_text(target, text[:end] + obj + text[end:])


def dxflib_header(source, target):
    text = read_text(source)
    start = text.index("  2\nHEADER\n") + len("  2\nHEADER\n")
    end = text.index("  0\nENDSEC\n", start)
    third = start
    for _ in range(3):
        third = text.index("  9\n$", third + 1)
    moved = text[third:end]
    text = text[:third] + "  0\nENDSEC\n" + moved + text[end:]
    write_text(target, text)
    _write_mended(target, "%d Kopfvariablen" % moved.count("  9\n$"))


def table_forms(source, target):
    text = read_text(source)
    head = re.search(r"  0\nTABLE\n  2\nLAYER\n(?:(?!\n  0\n).)*?\n(?=  0\n)", text, flags=re.S)
    text = text[:head.start()] + text[head.end():]
    # The last linetype record goes after its table's ENDTAB.
    table = text.index("  0\nTABLE\n  2\nLTYPE\n")
    endtab = text.index("  0\nENDTAB\n", table)
    last = text.rindex("  0\nLTYPE\n", table, endtab)
    record = text[last:endtab]
    text = text[:last] + "  0\nENDTAB\n" + record + text[endtab + len("  0\nENDTAB\n"):]
    end = text.index("  0\nENDSEC\n", text.index("  2\nHEADER\n"))
    text = text[:end] + "  9\n$XCLIPFRAME\n290\n2\n" + text[end:]
    write_text(target, text)
    _write_mended(target, "1 Tabellenkopf, 1 Tabelleneintrag")


def handle_faults(source, target, given_target):
    text = read_text(source)
    seed_match = re.search(r"\$HANDSEED\n  5\n([0-9A-F]+)\n", text)
    seed = int(seed_match.group(1), 16)
    start = text.index("  2\nENTITIES\n")
    end = text.index("  0\nENDSEC\n", start)
    entities = [(m.group(1), m.group(2), m.start()) for m in
                re.finditer(r"  0\n([A-Z0-9_]+)\n  5\n([0-9A-F]+)\n", text[start:end])]
    def first(kind, last=False):
        found = [e for e in entities if e[0] == kind]
        return found[-1] if last else found[0]
    line, circle, arc, face = first("LINE"), first("CIRCLE"), first("ARC"), first("3DFACE")
    mtext, last_line = first("MTEXT"), first("LINE", last=True)
    if not last_line[2] > mtext[2]:
        raise SystemExit("%s: no line after the MTEXT" % source)
    # In file order: what the file says, and what the reader makes of it.
    faults = [(circle, ""), (arc, line[1]), (face, None), (last_line, mtext[1])]
    faults.sort(key=lambda fault: fault[0][2])
    broken, given = text[start:end], text[start:end]
    for k, ((kind, handle, _), written) in reversed(list(enumerate(faults))):
        at = broken.index("  0\n%s\n  5\n%s\n" % (kind, handle))
        old = "  0\n%s\n  5\n%s\n" % (kind, handle)
        new = "  0\n%s\n" % kind + ("" if written is None else "  5\n%s\n" % written)
        broken = broken[:at] + new + broken[at + len(old):]
        given = given[:at] + "  0\n%s\n  5\n%X\n" % (kind, seed + k) + given[at + len(old):]
    before, after = text[:start], text[end:]
    write_text(target, before + broken + after)
    seeded = before.replace(seed_match.group(0), "$HANDSEED\n  5\n%X\n" % (seed + len(faults)))
    write_text(given_target, seeded + given + after)
    _write_mended(target, "%d Kennungen" % len(faults))


def without_header(source, target, given_target):
    text = read_text(source)
    start = text.index("  0\nSECTION\n  2\nHEADER\n")
    end = text.index("  0\nENDSEC\n", start) + len("  0\nENDSEC\n")
    rest = text[:start] + text[end:]
    write_text(target, rest)
    handles = re.findall(r"\n(?:  5|105)\n([0-9A-Fa-f]+)\n", rest)
    highest = max(int(handle, 16) for handle in handles)
    release = "AC1021" if any(ord(c) >= 0x80 for c in rest) else "AC1015"
    header = ("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\n%s\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n"
              "  9\n$HANDSEED\n  5\n%X\n  9\n$CLAYER\n  8\n0\n  0\nENDSEC\n" % (release, highest + 1))
    write_text(given_target, rest[:start] + header + rest[start:])
    _write_mended(target, "1 Dateiversion")


def entities_only(source, target):
    text = read_text(source)
    start = text.index("  0\nSECTION\n  2\nENTITIES\n")
    end = text.index("  0\nENDSEC\n", start) + len("  0\nENDSEC\n")
    write_text(target, text[start:end] + "  0\nEOF\n")


def without_handles(source, target, given_target):
    text = read_text(source)
    pattern = re.compile(r"(  0\n[A-Z0-9_]+\n)  5\n[0-9A-F]+\n")
    write_text(target, pattern.sub(r"\g<1>", text))
    given = iter(range(1, 1 << 30))
    write_text(given_target, pattern.sub(lambda m: "%s  5\n%X\n" % (m.group(1), next(given)), text))
    _write_mended(target, "%d Kennungen" % len(pattern.findall(text)))
