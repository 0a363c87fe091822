"""The drawings of LibreCAD's part library as the host saved them, held against the
originals as ezdxf's recover reads them.

check_library.py FOLDER

FOLDER/results.txt (library_test.cpp) says per drawing whether the host opened and
saved it. For each saved one: every entity of model space, of every paper space
layout and of every block is there with its handle, type and layer, and ezdxf's
audit finds no more errors in the saved file than in the original. A drawing the
host refused must be one that ezdxf cannot read either; one that ezdxf cannot
read is held against itself: saved group for group. The tally: drawings opened,
saved the same as ezdxf reads them, written back group for group, and refused,
with why.
"""
import collections
import logging
import os
import sys

from ezdxf import recover

from ezdxf_views import entities, first_difference, groups

# ezdxf tells of every repair it makes on reading; the audit's count says enough.
logging.getLogger("ezdxf").setLevel(logging.CRITICAL)


def linux_path(path):
    return path[2:].replace("\\", "/") if path[1:2] == ":" else path


def read(path):
    doc, auditor = recover.readfile(path)
    return doc, len(auditor.errors)


def main():
    folder = sys.argv[1]
    results = os.path.join(folder, "results.txt")
    with open(results, encoding="cp1252") as listed:
        rows = [line.rstrip("\n").split("\t") for line in listed if line.strip()]
    if rows == [["fehlt"]] or not rows:
        print("librecad-data is not installed: nothing to check")
        return 0
    failures = []
    tally = collections.Counter()
    refusals = collections.Counter()
    for row in rows:
        kind, original = row[0], linux_path(row[1])
        if kind == "lacking":
            tally["not saved whole"] += 1
            continue
        if kind != "opened":
            tally["refused"] += 1
            refusals[row[2].split(": ", 1)[-1]] += 1
            try:
                read(original)
            except Exception:  # ezdxf cannot read it either
                continue
            failures.append("%s: the host refused a drawing ezdxf reads: %s" % (original, row[2]))
            continue
        tally["opened"] += 1
        saved = linux_path(row[2])
        whole = first_difference(groups(original), groups(saved)) is None
        tally["group for group"] += whole
        try:
            before, before_errors = read(original)
        except Exception as error:
            # Nothing to compare with but the file itself.
            tally["not read by ezdxf"] += 1
            tally["same"] += whole
            if not whole:
                failures.append("%s: ezdxf cannot read it (%s), and the saved file differs"
                                % (original, error))
            continue
        after, after_errors = read(saved)
        lost = {h: v for h, v in entities(before).items() if entities(after).get(h) != v}
        if lost:
            failures.append("%s: saved without %s" % (original, sorted(lost.items())[:3]))
        elif after_errors > before_errors:
            failures.append("%s: ezdxf's audit finds %d errors in the saved file, %d in the "
                            "original" % (original, after_errors, before_errors))
        else:
            tally["same"] += 1
    print("LibreCAD library: %d opened and saved, %d the same as ezdxf reads them (%d group "
          "for group; %d that ezdxf cannot read, each written back group for group), %d opened "
          "but not saved whole, %d refused"
          % (tally["opened"], tally["same"], tally["group for group"],
             tally["not read by ezdxf"], tally["not saved whole"], tally["refused"]))
    for why, count in refusals.most_common():
        print("  refused %d: %s" % (count, why))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


sys.exit(main())
