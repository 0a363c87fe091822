"""The drawings of LibreCAD's part library that the library test opens and saves.

list_library_files.py FOLDER [EVERY]

Writes FOLDER/library.txt: every EVERY-th of the package's .dxf files in the order
dpkg lists them (by default, or the environment's DORQ_LIBRARY_EVERY, 1: all of
them), one path a line as Wine sees it (Z:\\usr\\...). Without the package the
file holds the one line "fehlt" and a line says that the test is skipped.
"""
import os
import subprocess
import sys


def library_files():
    listed = subprocess.run(["dpkg", "-L", "librecad-data"], capture_output=True, text=True)
    if listed.returncode != 0:
        return None
    return [path for path in listed.stdout.splitlines()
            if path.lower().endswith(".dxf") and os.path.isfile(path)]


def main():
    folder = sys.argv[1]
    every = int(sys.argv[2] if len(sys.argv) > 2 else os.environ.get("DORQ_LIBRARY_EVERY", 1))
    os.makedirs(folder, exist_ok=True)
    files = library_files()
    with open(os.path.join(folder, "library.txt"), "w", encoding="utf-8", newline="\n") as out:
        if not files:
            print("librecad-data is not installed: the library test is skipped")
            out.write("fehlt\n")
            return
        sample = files[::every]
        print("%d of the library's %d drawings" % (len(sample), len(files)))
        for path in sample:
            out.write("Z:" + path.replace("/", "\\") + "\n")


main()
