#!/usr/bin/python3
"""The help button in the Wine prefix scripts/run-shell.sh runs the shell in: the
prefix's opener hands clayerbefehl.html to the desktop's opener (a stand-in
xdg-open first on PATH) and waits for its verdict. When that opener records the
page, no box comes; when it fails, or there is none, a box says that no program
could show the page and where it is (the page is there: the host's "not found"
alert never comes), and the failing opener's own lines never reach the command
line. The session answers the windows in the terminal, so the shell also says
where the page is. The dialog stays open after help either way.

    help_in_browser.py BUILD WORK_FOLDER
"""
import os
import sys
import time
import urllib.parse

import run_session

ALERT = "Hilfe Datei nicht gefunden ! Bitte überprüfen Sie den Supportpfad  [OK]"


def no_program_box(page):
    windows_page = "Z:" + page.replace("/", "\\")
    return ("[Achtung !!!] Kein Programm konnte die Hilfe anzeigen.\n\n"
            f"Die Hilfeseite steht in:\n{windows_page}  [OK]")

# The record's path is written into the script: the environment that reaches it
# has passed through Wine.
RECORDER = """#!/bin/sh
for argument in "$@"; do printf '%s\\n' "$argument"; done >> '{record}'
"""
# What xdg-open does on a machine where it finds no browser.
NO_METHOD = """#!/bin/sh
echo "xdg-open: no method available for opening '$1'" >&2
exit 3
"""
# What the shell meets where no opener is installed: the command is not found.
MISSING = """#!/bin/sh
echo "sh: 1: xdg-open: not found" >&2
exit 127
"""

CASES = [
    {"name": "plain folder", "folder": "hilfe", "opener": RECORDER, "opens": True},
    {"name": "folder name with a blank and an umlaut", "folder": "Hilfe für alle",
     "opener": RECORDER, "opens": True},
    {"name": "the opener finds no browser", "folder": "ohne Browser", "opener": NO_METHOD,
     "opens": False},
    {"name": "no opener at all", "folder": "ohne Öffner", "opener": MISSING, "opens": False},
]

# Lines of the desktop's opener that must not land on the command line.
FOREIGN = ["xdg-open:", "not found", "no method"]


def wait_for(path, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path) and os.path.getsize(path) > 0:
            # The recorder may still be writing its last line.
            time.sleep(0.2)
            break
        time.sleep(0.1)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines()


def opened_path(argument):
    if argument.startswith("file://"):
        return urllib.parse.unquote(argument[len("file://"):])
    return argument


def check(build, work, case):
    fake_bin = os.path.join(work, "bin-" + case["folder"])
    os.makedirs(fake_bin, exist_ok=True)
    record = os.path.join(work, case["folder"] + ".opened")
    if os.path.exists(record):
        os.remove(record)
    opener = os.path.join(fake_bin, "xdg-open")
    with open(opener, "w", encoding="utf-8") as f:
        f.write(case["opener"].format(record=record))
    os.chmod(opener, 0o755)
    session = os.path.join(work, "hilfe.txt")
    # The box, when it comes, is answered before the dialog is again.
    answers = ["LAYERVORGABE", "203=NachHilfe", "204=Bem", "205=Text", "Hilfe"] + ([] if case["opens"] else ["OK"])
    with open(session, "w", encoding="utf-8") as f:
        f.write("\n".join(answers + ["Speichern", "QUIT"]) + "\n")
    folder = os.path.join(work, case["folder"])

    status, out, err = run_session.transcript(build, session, folder,
                                              path=fake_bin + os.pathsep + os.environ["PATH"])
    problems = run_session.end_problems(status, err)
    page = os.path.join(folder, "clayerbefehl.html")
    if ALERT in out:
        problems.append("the help button said the page was not found")
    if case["opens"] and "Kein Programm" in out:
        problems.append("the help button said that no program could show the page")
    if not case["opens"] and "Antwort: Hilfe\n\n" + no_program_box(page) not in out.replace(
            "\r\n", "\n"):
        problems.append("no box saying that no program could show the page came right after Hilfe")
    for foreign in FOREIGN:
        if foreign in out or foreign in err:
            problems.append(f"the opener's own line ({foreign!r}) reached the command line")
    if f"\nDie Hilfe steht in {page}\n" not in err:
        problems.append(f"the terminal was not told where the page is: {err!r}")
    opened = wait_for(record, 10) if case["opens"] else None
    if case["opens"]:
        if opened is None:
            problems.append("the browser was not asked to open anything")
        elif [opened_path(a) for a in opened] != [page]:
            problems.append(f"the browser was asked to open {opened}, expected {page}")
    ini = os.path.join(folder, "clayer.ini")
    if not os.path.exists(ini) or "Layername=NachHilfe" not in open(ini, encoding="cp1252").read():
        problems.append("Speichern after Hilfe did not store the name: the dialog did not stay open")
    if problems:
        print(f"case '{case['name']}':")
        for problem in problems:
            print(f"  {problem}")
        print("  transcript:\n    " + out.replace("\r\n", "\n").replace("\n", "\n    "))
    return not problems


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, work = argv[1], os.path.abspath(argv[2])
    os.makedirs(work, exist_ok=True)
    results = [check(build, work, case) for case in CASES]
    print("every case as expected" if all(results) else "cases above failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
