#!/usr/bin/python3
"""The help button, in the Wine prefix scripts/run-shell.sh runs the shell in,
hands clayerbefehl.html to the desktop's browser: a stand-in xdg-open first on
PATH records what it was asked to open. The dialog stays open after help.

    help_in_browser.py BUILD WORK_FOLDER
"""
import os
import sys
import time
import urllib.parse

import run_session

SESSION = "LAYERVORGABE\n203=NachHilfe\n204=Bem\n205=Text\nHilfe\nSpeichern\nQUIT\n"

# Folders the session runs in; the page's path reaches the browser whole.
FOLDERS = [
    ("plain folder", "hilfe"),
    ("folder name with a blank and an umlaut", "Hilfe für alle"),
]

# The record's path is written into the script: the environment that reaches it
# has passed through Wine.
RECORDER = """#!/bin/sh
for argument in "$@"; do printf '%s\\n' "$argument"; done >> '{record}'
"""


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


def check(build, work, name, folder_name):
    fake_bin = os.path.join(work, "bin")
    os.makedirs(fake_bin, exist_ok=True)
    record = os.path.join(work, folder_name + ".opened")
    if os.path.exists(record):
        os.remove(record)
    recorder = os.path.join(fake_bin, "xdg-open")
    with open(recorder, "w", encoding="utf-8") as f:
        f.write(RECORDER.format(record=record))
    os.chmod(recorder, 0o755)
    session = os.path.join(work, "hilfe.txt")
    with open(session, "w", encoding="utf-8") as f:
        f.write(SESSION)
    folder = os.path.join(work, folder_name)

    status, out, err = run_session.transcript(build, session, folder,
                                              path=fake_bin + os.pathsep + os.environ["PATH"])
    problems = run_session.end_problems(status, err)
    if "Hilfe Datei nicht gefunden" in out:
        problems.append("the help button said the page was not found")
    opened = wait_for(record, 10)
    page = os.path.join(folder, "clayerbefehl.html")
    if opened is None:
        problems.append("the browser was not asked to open anything")
    elif [opened_path(a) for a in opened] != [page]:
        problems.append(f"the browser was asked to open {opened}, expected {page}")
    ini = os.path.join(folder, "clayer.ini")
    if not os.path.exists(ini) or "Layername=NachHilfe" not in open(ini, encoding="cp1252").read():
        problems.append("Speichern after Hilfe did not store the name: the dialog did not stay open")
    if problems:
        print(f"case '{name}':")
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
    results = [check(build, work, name, folder) for name, folder in FOLDERS]
    print("every case as expected" if all(results) else "cases above failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
