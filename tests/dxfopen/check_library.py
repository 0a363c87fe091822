"""Drawings the host opened and saved (LibreCAD's part library, or the forms of
make_form_files.py), held against the originals as ezdxf reads them and as
LibreCAD's dxf2pdf draws them.

check_library.py FOLDER

FOLDER/library.txt names the drawings, one a line: its path, and for a made one
its form, the SHA-256 of the file as made and the drawing it was made from.
FOLDER/results.txt (library_test.cpp) says per drawing what the host did:
"opened" with the saved file, "refused" with its one line, "lacking" with what a
save would leave out.

For each saved drawing, as ezdxf reads it (recover; binary files through
readfile), against the original as ezdxf reads it (the drawing it was made from
where ezdxf cannot read the original): every entity of model space, of every
paper space layout and of every block is in the saved file with its type and
layer, as many of each (more only of what the drawing it was made from holds);
by handle too where the original gives the handle to one object only; and the
saved file's ENTITIES section holds as many entities of each type as the
original's (ezdxf drops one of two entities of the same handle). ezdxf's audit
finds no more errors in the saved file than in the original. A binary file is
saved as binary DXF, a text file as text. A drawing that
ezdxf cannot read and that names nothing to hold it against must be saved group
for group.
dxf2pdf draws the saved file as the original (as the drawing it was made
from, where it names one; with its header variables after the HEADER's end
inside it, where it has such): the pictures at 60 dpi differ in
at most 0.5 % of their pixels. Drawn are the made drawings, and of the library
one in every n/60 of the n saved ones (so at least 60) or, with
DORQ_LIBRARY_PICTURES=all, every one.

A refused drawing of the library must be one ezdxf cannot read, and the file
must be as it was made; a made drawing, of a form careful readers read, must be
opened and saved whole. The tally names the drawings in each weaker state.

The drawings are judged in parallel, one process per processor this one may use.
"""
import collections
import hashlib
import io
import logging
import multiprocessing
import os
import shutil
import sys
import tempfile

import ezdxf
from ezdxf import recover
from ezdxf.lldxf.tagger import binary_tags_loader
from ezdxf.lldxf.tagwriter import TagWriter

from ezdxf_views import entities, file_handles, first_difference, groups
from pictures import BOUND, differing, drawn, picture

# ezdxf tells of every repair it makes on reading; the audit's count says enough.
logging.getLogger("ezdxf").setLevel(logging.CRITICAL)
# The share of the library dxf2pdf draws by default: about this many drawings.
PICTURES = 60
# How often dxf2pdf draws two files that differ before they count as different.
DRAWINGS = 3


def linux_path(path):
    return path[2:].replace("\\", "/") if path[1:2] == ":" else path


def is_binary(path):
    with open(path, "rb") as dxf:
        return dxf.read(22) == b"AutoCAD Binary DXF\r\n\x1a\x00"


def read(path):
    """The drawing and the number of errors ezdxf's audit finds in it."""
    if is_binary(path):
        doc = ezdxf.readfile(path)
        return doc, len(doc.audit().errors)
    doc, auditor = recover.readfile(path)
    return doc, len(auditor.errors)


def readable(path):
    try:
        return read(path)
    except Exception:
        return None


def binary_file_handles(path):
    """file_handles of a binary file: ezdxf gives handles of its own to objects
    that have none."""
    with open(path, "rb") as dxf:
        tags = list(binary_tags_loader(dxf.read()))
    return [int(tag.value, 16) for before, tag in zip(tags, tags[1:])
            if tag.code in (5, 105) and before.value != "$HANDSEED"
            and all(c in "0123456789ABCDEFabcdef" for c in str(tag.value)) and tag.value]


def handles_given_once(path):
    counted = collections.Counter(binary_file_handles(path) if is_binary(path)
                                  else file_handles(path))
    return {"%X" % h for h, n in counted.items() if n == 1}


def compare_entities(original, source, saved, once):
    """What differs between the entities ezdxf reads of the original and of the
    saved file, or None. Where the original names the drawing it was made from,
    the save may hold more of what that drawing holds: an entity ezdxf drops from
    the original for a handle it gives twice, kept by a save that gives it one of
    its own."""
    before, after = entities(original), entities(saved)
    counted = collections.Counter(after.values())
    lost = collections.Counter(before.values()) - counted
    gained = counted - collections.Counter(entities(source or original).values())
    if lost or gained:
        return "saved without %s, with %s more" % (sorted(lost)[:3], sorted(gained)[:3])
    moved = sorted(h for h in once & (set(before) | set(after)) if before.get(h) != after.get(h))
    if moved:
        return "entities of other handles: %s" % [(h, before.get(h), after.get(h))
                                                  for h in moved[:3]]
    return None


def header_whole(path, folder):
    """The file, or where it has header variables after the HEADER's ENDSEC (as
    dxflib 2 writes them, up to a second ENDSEC), a copy with them inside it, as
    ezdxf reads them and the host saves them; dxf2pdf reads none of them."""
    pairs = groups(path)
    start = next((i for i, pair in enumerate(pairs) if pair[1].strip() == b"HEADER"), None)
    end = start is not None and next(
        (i for i in range(start, len(pairs)) if pairs[i] == (b"0", pairs[i][1])
         and pairs[i][1].strip() == b"ENDSEC"), None)
    if not end or end + 1 >= len(pairs) or pairs[end + 1][0] != b"9":
        return path
    late = end + 1
    while late < len(pairs) and pairs[late][0] != b"0":
        late += 1
    second = late < len(pairs) and pairs[late][1].strip() == b"ENDSEC"
    moved = pairs[:end] + pairs[end + 1:late] + pairs[end:end + 1] + pairs[late + second:]
    copy = os.path.join(folder, os.path.basename(path))
    with open(copy, "wb") as out:
        out.write(b"".join(code + b"\n" + value + b"\n" for code, value in moved))
    return copy


def as_text(path, folder):
    """The file itself, or a binary one as the same groups in text: dxf2pdf never
    ends on a binary file of release 12."""
    with open(path, "rb") as dxf:
        data = dxf.read()
    if not data.startswith(b"AutoCAD Binary DXF\r\n\x1a\x00"):
        return path
    text = io.StringIO()
    writer = TagWriter(text)
    for tag in binary_tags_loader(data):
        writer.write_tag(tag)
    converted = os.path.join(folder, "saved_as_text.dxf")
    with open(converted, "w", encoding="cp1252", errors="replace", newline="\r\n") as out:
        out.write(text.getvalue())
    return converted


def draw_both(original, source, saved):
    folder = tempfile.mkdtemp(prefix="library_pictures_")
    try:
        return (picture(source or header_whole(original, folder), os.path.join(folder, "original")),
                picture(as_text(saved, folder), os.path.join(folder, "saved")))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def entities_in_file(path):
    """How many entities of each type the ENTITIES section of a text file holds."""
    found, inside = collections.Counter(), False
    for code, value in groups(path):
        value = value.strip()
        if code == b"2" and value in (b"ENTITIES", b"BLOCKS", b"OBJECTS", b"TABLES", b"HEADER"):
            inside = value == b"ENTITIES"
        elif code == b"0" and value == b"ENDSEC":
            inside = False
        elif code == b"0" and inside:
            found[value] += 1
    return found


def compare_pictures(original, source, saved):
    """(share of pixels that differ or None, what is wrong or None). A drawing made
    from another is drawn as that one, and one with header variables after the
    HEADER's end with them inside it: dxf2pdf reads no header variable after the
    HEADER's end, and draws no binary file of release 12. Run beside others,
    dxf2pdf now and then draws a file otherwise than alone (about 1 in 100 of the
    library, another one each time), so pictures that differ are drawn again."""
    for _ in range(DRAWINGS):
        before, after = draw_both(original, source, saved)
        if not drawn(before) and not drawn(after):
            return None, None
        if drawn(before) != drawn(after):
            wrong = "dxf2pdf draws %s of the saved file" % ("nothing" if drawn(before) else
                                                             "what is not in the original")
            share = None
            continue
        share = differing(before, after)
        if share is None:
            wrong = "dxf2pdf's pictures differ in size"
            continue
        if share <= BOUND:
            return share, None
        wrong = "dxf2pdf draws the saved file otherwise (%.2f %% of pixels)" % (100 * share)
    return share, wrong


def judge(job):
    """(outcome, failure or None, share of differing pixels or None) of one drawing."""
    (kind, original, detail), (form, digest, source, drawn_as), draw = job
    if digest:
        with open(original, "rb") as dxf:
            if hashlib.sha256(dxf.read()).hexdigest() != digest:
                return "changed", "%s: the original file was written" % original, None
    # A made drawing is of a form careful readers read: it opens and saves whole.
    if kind == "lacking":
        if form:
            return "lacking", "%s: opened, not saved whole (%s)" % (original, detail), None
        return "lacking", None, None
    if kind == "unsaved":
        return "unsaved", "%s: opened, its save failed: %s" % (original, detail), None
    if kind != "opened":
        if form:
            return "refused", "%s: the host refused a drawing of the form %s: %s" % (
                original, form, detail), None
        if readable(original) is None:
            return "refused", None, None
        return "refused", "%s: the host refused a drawing ezdxf reads: %s" % (original,
                                                                            detail), None
    saved = linux_path(detail)
    whole = first_difference(groups(original), groups(saved)) is None
    first = readable(original)
    made_from = readable(source) if source else None
    reference = first or made_from
    if reference is None:
        if whole:
            return "whole, not read by ezdxf", None, None
        return "unread", "%s: ezdxf cannot read it, and the saved file differs" % original, None
    try:
        after, after_errors = read(saved)
    except Exception as error:
        return "unread", "%s: ezdxf cannot read the saved file: %s" % (original, error), None
    once = handles_given_once(original) if first else set()
    wrong = compare_entities(reference[0], made_from and made_from[0], after, once)
    if not wrong and is_binary(original) != is_binary(saved):
        wrong = "saved as %s DXF" % ("text" if is_binary(original) else "binary")
    if not wrong and not is_binary(original) and not is_binary(saved):
        # ezdxf drops an entity whose handle another one has; the file keeps it.
        fewer = entities_in_file(original) - entities_in_file(saved)
        if fewer:
            wrong = "the saved file's ENTITIES hold fewer %s" % sorted(fewer.items())
    if not wrong and after_errors > reference[1]:
        wrong = "ezdxf's audit finds %d errors in the saved file, %d in the original" % (
            after_errors, reference[1])
    share = None
    if not wrong and draw:
        share, wrong = compare_pictures(original, None if drawn_as == "itself" else
                                        drawn_as or source, saved)
    if wrong:
        return "different", "%s: %s" % (original, wrong), share
    return "whole" if whole else "same", None, share


def main():
    folder = sys.argv[1]
    with open(os.path.join(folder, "library.txt"), encoding="utf-8") as listed:
        listing = {}
        for line in listed:
            fields = line.rstrip("\n").split("\t")
            if fields[0]:
                listing[fields[0]] = (fields + ["", "", "", ""])[1:5]
    with open(os.path.join(folder, "results.txt"), encoding="cp1252") as listed:
        rows = [line.rstrip("\n").split("\t") for line in listed if line.strip()]
    if list(listing) == ["fehlt"] or not rows:
        print("librecad-data is not installed: nothing to check")
        return 0
    saved = [index for index, row in enumerate(rows) if row[0] == "opened"]
    every = 1 if os.environ.get("DORQ_LIBRARY_PICTURES") == "all" else max(1, len(saved) // PICTURES)
    drawn_ones = set(saved[::every])
    jobs = [((kind, linux_path(path), detail), listing.get(path, ("", "", "", "")),
             index in drawn_ones or bool(listing.get(path, ("",))[0]))
            for index, (kind, path, detail) in enumerate(rows)]
    with multiprocessing.Pool(len(os.sched_getaffinity(0))) as pool:
        judged = pool.map(judge, jobs, chunksize=4)
    tally = collections.Counter(outcome for outcome, _, _ in judged)
    failures = [failure for _, failure, _ in judged if failure]
    shares = [(share, job[0][1]) for job, (_, _, share) in zip(jobs, judged) if share is not None]
    blank = sum(job[2] and outcome in ("same", "whole") and share is None and not failure
                for job, (outcome, failure, share) in zip(jobs, judged))
    print("%d drawings: %d saved as ezdxf reads them (%d of them group for group, %d group for "
          "group that ezdxf cannot read), %d opened but not saved whole, %d refused"
          % (len(rows), tally["same"] + tally["whole"] + tally["whole, not read by ezdxf"],
             tally["whole"] + tally["whole, not read by ezdxf"], tally["whole, not read by ezdxf"],
             tally["lacking"], tally["refused"]))
    if shares:
        worst = max(shares)
        print("dxf2pdf: %d drawn alike of %d compared, the worst %.3f %% of the pixels (%s); "
              "%d more of which it draws nothing, neither of the original nor of the saved file"
              % (sum(share <= BOUND for share, _ in shares), len(shares), 100 * worst[0],
                 worst[1], blank))
    for (kind, original, detail), (form, _, _, _) in (job[0:2] for job in jobs):
        if kind in ("lacking", "refused"):
            print("  %s%s %s: %s" % (kind, " (" + form + ")" if form else "", original, detail))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
