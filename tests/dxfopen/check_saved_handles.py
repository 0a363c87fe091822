#!/usr/bin/python3
"""Reads the drawings that the OPEN test saved after opening files whose entities
had no handles, with ezdxf: each passes its audit, and every entity of model space
has a handle of its own.

    check_saved_handles.py FILE...
"""
import sys

import ezdxf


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
    return problems


def main():
    failed = False
    for path in sys.argv[1:]:
        for problem in problems_of(path):
            print(f"{path}: {problem}")
            failed = True
    sys.exit(1 if failed else 0)


main()
