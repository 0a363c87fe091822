#!/bin/bash
# with_save_fixtures.sh WINE_RUN PROGRAM [ARGS...]
# Prepares in the working folder what a Windows program cannot make itself: a preset
# file reached through a symbolic link, one of mode 0640, and one in a folder that
# lets no new file be made; and preset files beside which the name of their lock file
# is taken by what is no file of the save's own: a link to a file of another folder,
# a link that leads nowhere, a link loop, a FIFO. Runs the program, then checks from
# the Unix side what the program cannot see: the link is still a link, the mode
# still 0640, the lock names still what they were and the other folder's file still
# there. The folder's flag is taken off again whatever happened, so the build tree
# can be removed.
set -u
root="$PWD/fixtures"
content='[SchraffurLayer]\r\nLayername=Alt\r\nLayerfarbe=3\r\n'
unprotect() { chattr -i "$root/protected" 2>/dev/null || true; }
trap unprotect EXIT
unprotect
rm -rf "$root"
mkdir -p "$root/link" "$root/shared" "$root/mode" "$root/protected"
printf "$content" >"$root/shared/clayer.ini"
ln -s ../shared/clayer.ini "$root/link/clayer.ini"
printf "$content" >"$root/mode/clayer.ini"
chmod 0640 "$root/mode/clayer.ini"
printf "$content" >"$root/protected/clayer.ini"
mkdir -p "$root/elsewhere" "$root/oddlock/link" "$root/oddlock/dangling" "$root/oddlock/loop" \
  "$root/oddlock/fifo"
printf 'fremd\n' >"$root/elsewhere/victim"
ln -s ../../elsewhere/victim "$root/oddlock/link/clayer.ini.lock"
# A name a save's new file would have; a save sweeps such files, never a link.
ln -s ../../elsewhere/victim "$root/oddlock/link/clayer.ini.neu.1"
ln -s ../../elsewhere/nowhere "$root/oddlock/dangling/clayer.ini.lock"
ln -s clayer.ini.lock "$root/oddlock/loop/clayer.ini.lock"
mkfifo "$root/oddlock/fifo/clayer.ini.lock"
for odd in link dangling loop fifo; do
  printf "$content" >"$root/oddlock/$odd/clayer.ini"
done
if ! chattr +i "$root/protected"; then
  echo "with_save_fixtures.sh: the folder cannot be protected here (chattr +i)" >&2
  exit 1
fi
"$@"
status=$?
if [ ! -L "$root/link/clayer.ini" ]; then
  echo "case: a link to a shared file: the link was replaced by a file" >&2
  status=1
fi
mode=$(stat -c %a "$root/mode/clayer.ini")
if [ "$mode" != 640 ]; then
  echo "case: a file of mode 0640: its mode is now $mode" >&2
  status=1
fi
for odd in link dangling loop; do
  if [ ! -L "$root/oddlock/$odd/clayer.ini.lock" ]; then
    echo "case: a lock name that is a link ($odd): the link is gone" >&2
    status=1
  fi
done
if [ ! -L "$root/oddlock/link/clayer.ini.neu.1" ]; then
  echo "case: a link of a new file's name: the link is gone" >&2
  status=1
fi
if [ ! -p "$root/oddlock/fifo/clayer.ini.lock" ]; then
  echo "case: a lock name that is a FIFO: the FIFO is gone" >&2
  status=1
fi
if [ "$(cat "$root/elsewhere/victim" 2>/dev/null)" != fremd ]; then
  echo "case: a lock name that is a link: the file it leads to was changed or deleted" >&2
  status=1
fi
if [ -e "$root/elsewhere/nowhere" ]; then
  echo "case: a lock name that leads nowhere: a file was made where it leads" >&2
  status=1
fi
exit $status
