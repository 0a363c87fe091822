"""Holds what LAYERVORGABEORDNER left in a folder against the drawings before it
(make_folder_drawings.py), read by ezdxf, and reads its two reports: the CSV with
Python's csv module, the HTML page with Python's html.parser.

check_folder_run.py ROOT CATEGORY=LAYER ...

ROOT holds stapel/ after the run and originale/ as written; each CATEGORY=LAYER is
a category the run moved and its preset layer. VonLayer=1 is in force.
"""
import csv
import html.parser
import os
import sys

import ezdxf

KINDS = {"HATCH": "Schraffur", "DIMENSION": "Bemassung", "ARC_DIMENSION": "Bemassung",
         "LARGE_RADIAL_DIMENSION": "Bemassung", "LEADER": "Bemassung", "TEXT": "Text",
         "MTEXT": "Text"}
LOCKED = "alt"
UNREADABLE = {"kaputt.dxf": "nicht zu lesen: "}
UNSAVED = {"schreibgeschuetzt.dxf": "nicht zu speichern: Zeichnung \"schreibgeschuetzt.dxf\" "
           "ist schreibgesch\u00fctzt: unter einem anderen Namen speichern."}
COLUMNS = ["Datei", "Kategorie", "Objekte", "Nicht auf Vorgabelayer", "Verschoben",
           "Geblieben", "Grund"]


def drawings(folder):
    found = []
    for base, _, files in os.walk(folder):
        for name in files:
            if name.lower().endswith(".dxf"):
                found.append(os.path.relpath(os.path.join(base, name), folder))
    return sorted(found, key=lambda p: p.replace("/", "\\").lower())


def expected_rows(original, name, targets):
    """The report's rows of one drawing, from the drawing before."""
    doc = ezdxf.readfile(original)
    rows = []
    for category, layer in targets.items():
        objects = [e for e in doc.modelspace() if KINDS.get(e.dxftype()) == category]
        off = [e for e in objects if e.dxf.layer.lower() != layer.lower()]
        stayed = [e for e in off if e.dxf.layer.lower() == LOCKED]
        reason = "auf gesperrten Layern" if stayed else ""
        rows.append([name.replace("/", "\\"), category, str(len(objects)), str(len(off)),
                     str(len(off) - len(stayed)), str(len(stayed)), reason])
    return rows


def compare_drawing(original, saved, targets, faults):
    before, after = ezdxf.readfile(original), ezdxf.readfile(saved)
    auditor = after.audit()
    if auditor.has_errors:
        faults.append(f"{saved}: ezdxf's audit: {[str(e.message) for e in auditor.errors]}")
    old = {e.dxf.handle: e for e in before.modelspace()}
    new = {e.dxf.handle: e for e in after.modelspace()}
    if sorted(old) != sorted(new):
        faults.append(f"{saved}: model space holds {sorted(new)}, before {sorted(old)}")
        return
    moved_blocks = {}
    for handle, entity in old.items():
        category = KINDS.get(entity.dxftype())
        layer = entity.dxf.layer
        target = targets.get(category)
        moves = target and layer.lower() != target.lower() and layer.lower() != LOCKED
        now = new[handle]
        if now.dxftype() != entity.dxftype():
            faults.append(f"{saved}: {handle} {entity.dxftype()} became {now.dxftype()}")
        if now.dxf.layer != (target if moves else layer):
            faults.append(f"{saved}: {handle} {entity.dxftype()} on {layer} is on "
                          f"{now.dxf.layer}")
        if moves and (now.dxf.color != 256 or now.dxf.linetype.upper() != "BYLAYER"):
            faults.append(f"{saved}: {handle} moved without the look of its layer "
                          f"(VonLayer=1): colour {now.dxf.color}, {now.dxf.linetype}")
        if moves and entity.dxftype().endswith("DIMENSION") and layer != "0":
            moved_blocks[entity.dxf.geometry] = (layer, target)
    for block in before.blocks:
        if block.name.lower().startswith(("*model", "*paper")):
            continue
        shifted = moved_blocks.get(block.name)
        expected = [(e.dxf.handle, e.dxftype(),
                     shifted[1] if shifted and e.dxf.layer.lower() == shifted[0].lower()
                     else e.dxf.layer) for e in block]
        got = [(e.dxf.handle, e.dxftype(), e.dxf.layer) for e in after.blocks.get(block.name)]
        if got != expected:
            faults.append(f"{saved}: block {block.name} holds {got}, expected {expected}")


class Tables(html.parser.HTMLParser):
    """The cells of every table, row by row, and the widths of the bars."""

    def __init__(self):
        super().__init__()
        self.tables, self.cell, self.widths, self.outside = [], None, [], []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "table":
            self.tables.append([])
        elif tag == "tr":
            self.tables[-1].append([])
        elif tag in ("td", "th"):
            self.cell = ""
        elif tag == "span" and attrs.get("class") in ("moved", "stayed") and "style" in attrs:
            self.widths.append((attrs["class"], float(attrs["style"].split(":")[1].rstrip("%"))))
        for name in ("src", "href"):
            if name in attrs:
                self.outside.append(f"<{tag} {name}={attrs[name]}>")
        if tag in ("link", "script", "img", "iframe"):
            self.outside.append(f"<{tag}>")

    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.tables[-1][-1].append(self.cell.strip())
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def main(argv):
    root = argv[1]
    targets = dict(arg.split("=", 1) for arg in argv[2:])
    stapel, originale = os.path.join(root, "stapel"), os.path.join(root, "originale")
    faults = []
    expected = []
    for name in drawings(originale):
        original, saved = os.path.join(originale, name), os.path.join(stapel, name)
        base = os.path.basename(name)
        if base in UNREADABLE or base in UNSAVED:
            expected.append([name.replace("/", "\\"), "", "", "", "", "",
                             (UNREADABLE.get(base) or UNSAVED[base])])
        else:
            expected.extend(expected_rows(original, name, targets))
        with open(original, "rb") as a, open(saved, "rb") as b:
            same = a.read() == b.read()
        untouched = base in UNREADABLE or base in UNSAVED or all(
            row[4] == "0" for row in expected if row[0] == name.replace("/", "\\"))
        if untouched != same:
            faults.append(f"{name}: {'changed' if not same else 'not saved'} although "
                          f"{'nothing' if untouched else 'something'} was to move")
        if not same:
            compare_drawing(original, saved, targets, faults)
        # A saved drawing keeps the file it replaced as plan.bak, as SAVE's do.
        backup = os.path.splitext(saved)[0] + ".bak"
        if same and os.path.exists(backup):
            faults.append(f"{name}: a backup {backup} although the drawing was not saved")
        if not same:
            if not os.path.isfile(backup):
                faults.append(f"{name}: saved without its backup {backup}")
            else:
                with open(original, "rb") as a, open(backup, "rb") as b:
                    if a.read() != b.read():
                        faults.append(f"{name}: the backup is not the drawing before")

    with open(os.path.join(stapel, "Layervorgaben-Pruefung.csv"), "rb") as f:
        raw = f.read()
    if not raw.startswith(b"\xef\xbb\xbf"):
        faults.append("the CSV has no byte order mark")
    rows = list(csv.reader(raw.decode("utf-8-sig").splitlines(), delimiter=";"))
    if rows[:1] != [COLUMNS]:
        faults.append(f"the CSV's header is {rows[:1]}")
    got = rows[1:]
    for row in got:
        if row[6].startswith("nicht zu lesen: "):
            row[6] = "nicht zu lesen: "
    if got != expected:
        faults.append("the CSV's rows:\n" + "\n".join(map(str, got)) + "\nexpected:\n" +
                      "\n".join(map(str, expected)))

    page = Tables()
    with open(os.path.join(stapel, "Layervorgaben-Pruefung.html"), encoding="utf-8") as f:
        page.feed(f.read())
    if page.outside:
        faults.append(f"the page needs other files: {page.outside}")
    if len(page.tables) != 2:
        faults.append(f"the page has {len(page.tables)} tables")
    else:
        per_row = page.tables[1]
        cells = [r if not r[6].startswith("nicht zu lesen: ") else r[:6] + ["nicht zu lesen: "]
                 for r in per_row[1:]]
        if per_row[0] != COLUMNS or cells != expected:
            faults.append(f"the page's table of rows: {per_row}")
        sums = {}
        for row in expected:
            if row[1]:
                moved, stayed = sums.get(row[0], (0, 0))
                sums[row[0]] = (moved + int(row[4]), stayed + int(row[5]))
        widest = max([m + s for m, s in sums.values()] + [1])
        bars = iter(page.widths)
        for row in page.tables[0][1:]:
            if row[0] not in sums:
                if row[3] != "nicht geprüft":
                    faults.append(f"the page's bar of {row[0]}: {row}")
                continue
            moved, stayed = sums[row[0]]
            if row[1:3] != [str(moved), str(stayed)]:
                faults.append(f"the page says {row} of {row[0]}, the drawing {moved}, {stayed}")
            for kind, count in (("moved", moved), ("stayed", stayed)):
                width = next(bars)
                if width[0] != kind or abs(width[1] - 100.0 * count / widest) > 0.11:
                    faults.append(f"the bar of {row[0]}: {width} for {count} of {widest}")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(expected)} rows as the drawings before say, every saved drawing as expected")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
