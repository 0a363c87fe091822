#!/usr/bin/python3
"""scripts/run-shell.sh refuses what it cannot do, before any window could hang
or any folder be emptied: a table of calls, each with its message. A Wine prefix
that another shell holds is not shared: a second command line does not start, a
second session waits for its turn.

    run_shell_refusals.py BUILD WORK_FOLDER
"""
import fcntl
import os
import subprocess
import sys
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(SOURCE, "scripts", "run-shell.sh")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, work = argv[1], argv[2]
    os.makedirs(work, exist_ok=True)
    session = os.path.join(work, "leer.txt")
    with open(session, "w") as f:
        f.write("QUIT\n")
    foreign = os.path.join(work, "fremd")
    os.makedirs(foreign, exist_ok=True)
    keep = os.path.join(foreign, "wichtig.txt")
    with open(keep, "w") as f:
        f.write("bleibt\n")

    cases = [
        ("unknown window mode", {"DORQ_UI": "bunt"}, [session],
         'DORQ_UI="bunt": erwartet fenster oder terminal.'),
        ("real windows without a desktop", {"DORQ_UI": "fenster", "DISPLAY": ""}, [],
         "DORQ_UI=fenster braucht einen Bildschirm"),
        ("missing session file", {}, [os.path.join(work, "gibtsnicht.txt")],
         "nicht gefunden."),
        ("session folder the script did not make", {"DORQ_SESSION_DIR": foreign}, [session],
         "ist kein Sitzungsordner dieses Skripts"),
        ("no build", {"DORQ_BUILD": os.path.join(work, "kein-build")}, [session],
         "zuerst bauen"),
    ]
    failed = False
    for name, extra, args, message in cases:
        env = dict(os.environ, DORQ_BUILD=build)
        env.pop("DORQ_UI", None)
        env.update(extra)
        run = subprocess.run([SCRIPT] + args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=env, timeout=60)
        err = run.stderr.decode("utf-8", "replace")
        if run.returncode != 2 or message not in err:
            failed = True
            print(f"case '{name}': status {run.returncode}, stderr {err!r}, "
                  f"expected status 2 and {message!r}")
    if not os.path.exists(keep):
        failed = True
        print("the foreign folder was emptied")
    failed = prefix_in_use_problems(build, work, session) or failed
    print("every refusal as expected" if not failed else "refusals above failed")
    return 1 if failed else 0


def prefix_in_use_problems(build, work, session):
    """Holds the lock of a prefix as a running shell does, then starts a command
    line and a session in that prefix."""
    prefix = os.environ.get("DORQ_RUN_WINEPREFIX", os.path.join(work, "belegt.wineprefix"))
    env = dict(os.environ, DORQ_BUILD=build, DORQ_RUN_WINEPREFIX=prefix, DORQ_UI="terminal",
               DORQ_SESSION_DIR=os.path.join(work, "wartet"))
    env.pop("DISPLAY", None)
    failed = False
    with open(prefix + ".inuse", "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        run = subprocess.run([SCRIPT], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=env, timeout=60)
        err = run.stderr.decode("utf-8", "replace")
        if run.returncode != 75 or "läuft schon eine Shell dieses Builds" not in err:
            failed = True
            print(f"case 'second command line': status {run.returncode}, stderr {err!r}, "
                  "expected status 75 and the line that a shell runs already")
        waiting = subprocess.Popen([SCRIPT, session], stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
        time.sleep(2)
        if waiting.poll() is not None:
            failed = True
            print(f"case 'second session': ended with {waiting.returncode} instead of waiting")
    try:
        out, err = waiting.communicate(timeout=100)
    except subprocess.TimeoutExpired:
        waiting.kill()
        out, err = waiting.communicate()
    err = err.decode("utf-8", "replace")
    first_line = err.splitlines()[0] if err else ""
    if not first_line.startswith("Eine andere Sitzung läuft in"):
        failed = True
        print(f"case 'second session': its first line is not the waiting line: {err!r}")
    if waiting.returncode != 0 or "Befehl: QUIT" not in out.decode("utf-8", "replace"):
        failed = True
        print(f"case 'second session': after its turn it did not run "
              f"(status {waiting.returncode}, stderr {err!r})")
    return failed


if __name__ == "__main__":
    sys.exit(main(sys.argv))
