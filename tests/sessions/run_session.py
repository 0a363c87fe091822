#!/usr/bin/python3
"""Runs a session file through scripts/run-shell.sh (the way `make run SESSION=...`
does) in a fresh folder and compares the transcript with the expected one. Only
line ends and the paths beside the folder are normalised. On a difference it prints
a diff naming the session.

    run_session.py BUILD SESSION EXPECTED FOLDER [--write-expected]

--write-expected stores the transcript as the new expected one instead. The full
path of a file beside FOLDER is shown as ..\\NAME, as the session names it.
"""
import difflib
import os
import subprocess
import sys

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def transcript(build, session, folder, path=None):
    """Runs the session as on a terminal without a desktop, so that the script
    starts and stops its own hidden X server. PATH, when given, replaces the
    search path the shell and the programs it starts see."""
    env = dict(os.environ, DORQ_BUILD=build, DORQ_SESSION_DIR=folder, DORQ_UI="terminal")
    env.pop("DISPLAY", None)
    if path is not None:
        env["PATH"] = path
    run = subprocess.run([os.path.join(SOURCE, "scripts", "run-shell.sh"), session],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, timeout=240)
    return run.returncode, run.stdout.decode("utf-8", "replace"), run.stderr.decode(
        "utf-8", "replace")


def end_problems(status, err):
    """What went wrong at the session's end: a failed shell, or a Wine program
    that lost its display because the hidden X server went before it."""
    problems = []
    if status != 0:
        problems.append(f"the shell ended with status {status}\n{err}")
    if "X connection to" in err:
        problems.append(f"a Wine program outlived the hidden X server:\n{err}")
    return problems


def lines(text):
    return text.replace("\r\n", "\n").split("\n")


def beside_folder(text, folder):
    """A session names the files beside its folder as ..\\NAME; where the host shows
    such a file's full path (a drawing opened so), it is shown so too, so that the
    transcript does not depend on where the build lies."""
    parent = os.path.dirname(os.path.abspath(folder).rstrip("/"))
    return text.replace("Z:" + parent.replace("/", "\\") + "\\", "..\\")


def main(argv):
    if len(argv) not in (5, 6):
        print(__doc__, file=sys.stderr)
        return 2
    build, session, expected_path, folder = argv[1:5]
    status, out, err = transcript(build, session, folder)
    out = beside_folder(out, folder)
    problems = end_problems(status, err)
    if problems:
        print(f"{session}: " + "\n".join(problems))
        return 1
    if len(argv) == 6 and argv[5] == "--write-expected":
        with open(expected_path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines(out)))
        print(f"{expected_path} written")
        return 0
    with open(expected_path, encoding="utf-8", newline="") as f:
        expected = f.read()
    if lines(out) == lines(expected):
        print(f"{session}: transcript as expected")
        return 0
    diff = difflib.unified_diff(lines(expected), lines(out), expected_path, "transcript",
                                lineterm="")
    print(f"{session}: transcript differs from {expected_path}")
    print("\n".join(diff))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
