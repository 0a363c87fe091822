#!/usr/bin/python3
"""Runs the cases of a test program that GTEST_FILTER names with a small file
system of their own: a 2 MiB tmpfs mounted on FOLDER for the run, or, where
mounting is refused, a limit on the size of the files the program writes. The folder is named to the program in
DORQ_SMALL_FOLDER, the kind in DORQ_SMALL_KIND. When neither can be made, the
run fails and says so: a fault it should catch must not pass unseen.

    small_file_system.py WINE_RUN PROGRAM FOLDER GTEST_FILTER
"""
import os
import re
import resource
import signal
import subprocess
import sys

LIMIT = 2 * 1024 * 1024


def wine_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def mount_tmpfs(folder):
    subprocess.run(["umount", folder], stderr=subprocess.DEVNULL, check=False)
    result = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={LIMIT}", "dorq-small", folder],
                            capture_output=True, text=True, check=False)
    return result.returncode == 0, result.stderr.strip()


def limit_file_size():
    # Past the limit a write fails with an error instead of ending the process.
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, LIMIT))


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    wine_run, program, folder, gtest_filter = argv[1:]
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    kind = os.environ.get("DORQ_SMALL_FORCE", "tmpfs")
    mounted = False
    why = "not tried"
    if kind == "tmpfs":
        mounted, why = mount_tmpfs(folder)
        if not mounted:
            kind = "ulimit"
    preexec = None
    if kind == "ulimit":
        try:
            # The Wine server of the prefix must not be started under the limit:
            # it writes the prefix's registry files.
            subprocess.run([wine_run, "cmd", "/c", "exit"], capture_output=True, check=False)
            subprocess.run(["sh", "-c", f"ulimit -f {LIMIT // 1024}"], check=True)
            preexec = limit_file_size
        except (OSError, subprocess.CalledProcessError) as error:
            print(f"FAILED: no small file system can be made here: mounting a tmpfs was "
                  f"refused ({why}) and so was a file size limit ({error}).")
            return 1
    env = dict(os.environ, DORQ_SMALL_FOLDER=wine_path(folder), DORQ_SMALL_KIND=kind)
    try:
        result = subprocess.run([wine_run, program, f"--gtest_filter={gtest_filter}"],
                                cwd=os.path.dirname(program), env=env, capture_output=True,
                                text=True, errors="replace", preexec_fn=preexec, check=False)
    finally:
        if mounted:
            subprocess.run(["umount", folder], check=False)
    print(f"small file system: {kind}" + (f" (mounting refused: {why})" if kind == "ulimit" else ""))
    print(result.stdout)
    print(result.stderr, file=sys.stderr)
    if result.returncode != 0:
        return 1
    if not re.search(r"\[  PASSED  \] \d+ tests?\.", result.stdout) or "SKIPPED" in result.stdout:
        print("FAILED: the case did not run on the small file system")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
