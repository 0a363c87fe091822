#!/usr/bin/python3
"""Reads the drawings that the OPEN test saved (after opening files whose entities
had no handles, or whose $HANDSEED lies high) and the ones it kept, with ezdxf:
each passes its audit, every entity of model space has a handle of its own, and
every handle the file gives is there once and below its $HANDSEED.

    check_saved_handles.py FILE...
"""
import collections
import re
import sys

import ezdxf


def file_handles(path):
    """The handles the file itself gives its objects, as (group code, value) pairs
    are read: the value of every group 5 and 105 but the $HANDSEED's."""
    with open(path, "rb") as dxf:
        lines = dxf.read().replace(b"\r\n", b"\n").split(b"\n")
    return [int(lines[i + 1].strip(), 16) for i in range(2, len(lines) - 1, 2)
            if lines[i].strip() in (b"5", b"105") and lines[i - 1].strip() != b"$HANDSEED"
            and re.fullmatch(rb"[0-9A-Fa-f]+", lines[i + 1].strip())]


def problems_of(path):
    problems = []
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    problems += [f"audit error: {error.message}" for error in auditor.errors]
    handles = [e.dxf.handle for e in doc.modelspace()]
    if not handles:
        problems.append("no entities in model space")
    if any(not handle or handle == "0" for handle in handles):
        problems.append(f"an entity without a handle: {handles}")
    if len(set(handles)) != len(handles):
        problems.append(f"a handle twice: {handles}")
    given = file_handles(path)
    twice = sorted("%X" % h for h, n in collections.Counter(given).items() if n > 1)
    if twice:
        problems.append(f"handles given twice: {twice[:10]}")
    if 0 in given:
        problems.append("a handle 0")
    seed = doc.header.get("$HANDSEED")
    if seed is not None and given and max(given) >= int(seed, 16):
        problems.append(f"$HANDSEED {seed} is not above the highest handle {max(given):X}")
    return problems


def main():
    failed = False
    for path in sys.argv[1:]:
        for problem in problems_of(path):
            print(f"{path}: {problem}")
            failed = True
    sys.exit(1 if failed else 0)


main()
