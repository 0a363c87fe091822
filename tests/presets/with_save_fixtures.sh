#!/bin/bash
# with_save_fixtures.sh WINE_RUN PROGRAM [ARGS...]
# Prepares in the working folder what a Windows program cannot make itself: a preset
# file reached through a symbolic link, one of mode 0640, and one in a folder that
# lets no new file be made. Runs the program, then checks from the Unix side what the
# program cannot see: the link is still a link, the mode still 0640. The folder's
# flag is taken off again whatever happened, so the build tree can be removed.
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
exit $status
