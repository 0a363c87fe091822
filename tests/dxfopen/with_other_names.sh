#!/bin/bash
# with_other_names.sh WINE_RUN PROGRAM [ARGS...]
# Prepares in the working folder what a Windows program cannot make itself, from
# the drawings dxfopen_files wrote: a drawing in a folder that other names reach
# too (a linked folder beside it, and the drive letter Y: of this test's own Wine
# prefix), a drawing of mode 0444, and the partial file of a save that a process
# of no Wine prefix still writes (it holds the writer's lock, far beyond the end).
# Runs the program, then checks from the Unix side what the program cannot see:
# the read-only drawing is as it was and still of mode 0444, and the held partial
# file is still there.
set -u
root="$PWD/andere_namen"
files="$DORQ_BIN/tests/dxfopen/files"
rm -rf "$root"
mkdir -p "$root/ordner" "$root/schreibgeschuetzt" "$root/reste"
ln -s ordner "$root/verknuepft"
drive="$WINEPREFIX/dosdevices/y:"
rm -f "$drive"
ln -s "$root/ordner" "$drive"
cp "$files/grosse_handles.dxf" "$root/ordner/offen.dxf"
cp "$files/r2018.dxf" "$root/schreibgeschuetzt/plan.dxf"
chmod 444 "$root/schreibgeschuetzt/plan.dxf"

held="$root/reste/zeichnung.dxf.neu.5"
ready="$root/gehalten"
/usr/bin/python3 - "$held" "$ready" <<'PYTHON' &
import fcntl, sys, time
held = open(sys.argv[1], "wb+")
held.write(b"in Arbeit")
held.flush()
fcntl.lockf(held, fcntl.LOCK_EX, 1, 2 ** 62)
open(sys.argv[2], "w").close()
time.sleep(600)
PYTHON
holder=$!
for _ in $(seq 100); do
  [ -e "$ready" ] && break
  sleep 0.1
done
if [ ! -e "$ready" ]; then
  echo "with_other_names.sh: the partial file could not be held" >&2
  kill "$holder"
  exit 1
fi

"$@"
status=$?
kill "$holder"
wait "$holder" 2>/dev/null
rm -f "$drive"
if [ ! -e "$held" ]; then
  echo "case: a partial file its writer holds: it was deleted" >&2
  status=1
fi
if ! cmp -s "$files/r2018.dxf" "$root/schreibgeschuetzt/plan.dxf"; then
  echo "case: a read-only drawing: it was written" >&2
  status=1
fi
mode=$(stat -c %a "$root/schreibgeschuetzt/plan.dxf")
if [ "$mode" != 444 ]; then
  echo "case: a read-only drawing: its mode is now $mode" >&2
  status=1
fi
exit $status
