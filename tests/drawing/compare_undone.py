#!/usr/bin/python3
"""The file SAVE wrote after U against the file before the undone step, both as
ezdxf reads them: the same layers with every property, the same linetypes, the
same entities of model space by handle, type, layer and own look; and each file
passes ezdxf's audit.

    compare_undone.py BEFORE AFTER_U [BEFORE AFTER_U ...]
"""
import sys

import ezdxf


def layers(doc):
    return [(layer.dxf.name, layer.color, layer.is_on(), layer.is_frozen(), layer.is_locked(),
             layer.dxf.linetype, layer.dxf.get("lineweight", -3), layer.dxf.get("plot", 1),
             layer.description) for layer in doc.layers]


def entities(doc):
    return [(e.dxf.handle, e.dxftype(), e.dxf.layer, e.dxf.get("color", 256),
             e.dxf.get("linetype", "BYLAYER"), e.dxf.get("lineweight", -1))
            for e in doc.modelspace()]


def audited(path, problems):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"{path}: ezdxf's audit finds {len(auditor.errors)} errors")
    return doc


def compare(before_path, after_path, problems):
    before = audited(before_path, problems)
    after = audited(after_path, problems)
    for what, read in (("layers", layers), ("linetypes",
                                             lambda d: sorted(lt.dxf.name for lt in d.linetypes)),
                       ("entities", entities)):
        a, b = read(before), read(after)
        if a != b:
            changed = [f"  {x}\n  {y}" for x, y in zip(a, b) if x != y][:5]
            problems.append(f"{after_path}: its {what} differ from {before_path} "
                            f"({len(a)} / {len(b)})\n" + "\n".join(changed))
    return len(entities(after)), len(layers(after))


def main(argv):
    if len(argv) < 3 or len(argv) % 2 == 0:
        print(__doc__, file=sys.stderr)
        return 2
    problems = []
    for before, after in zip(argv[1::2], argv[2::2]):
        known = len(problems)
        count, layer_count = compare(before, after, problems)
        if len(problems) == known:
            print(f"{after}: {count} entities, {layer_count} layers, as in {before}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


sys.exit(main(sys.argv))
