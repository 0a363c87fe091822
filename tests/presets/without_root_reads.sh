#!/bin/bash
# without_root_reads.sh PROGRAM [ARGS...]
# Runs the program so that a folder without read rights cannot be read by it: a
# superuser's program would read it all the same, so its right to pass over the
# file rights is taken away first. The folders and files the program locked are opened again
# afterwards, so the build tree can be removed, and links left without their target
# go, which Windows cannot delete.
set -u
tidy() {
  find "$PWD" -type d ! -perm -u+rwx -exec chmod u+rwx {} + 2>/dev/null
  find "$PWD" -type f ! -perm -u+rw -exec chmod u+rw {} + 2>/dev/null
  find "$PWD" -xtype l -delete 2>/dev/null
}
tidy
if [ "$(id -u)" = 0 ]; then
  setpriv --bounding-set -dac_override,-dac_read_search -- "$@"
else
  "$@"
fi
status=$?
tidy
exit $status
