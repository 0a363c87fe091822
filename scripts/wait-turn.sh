#!/usr/bin/env bash
# wait-turn.sh [--no-wait] LOCKFILE MESSAGE COMMAND [ARGS...]
# Runs the command while holding an exclusive lock on LOCKFILE, so that two
# commands that need the same thing (a build folder, a Wine prefix, a session
# folder) never run at once. When another holds the lock, MESSAGE is printed in
# one line and the command waits for its turn; with --no-wait it does not run,
# and the exit status is 75.
# The lock is the kernel's (flock): it goes with the process that held it, even
# when that process was killed, so it never has to be cleaned up.
set -euo pipefail
wait=1
if [ "${1:-}" = --no-wait ]; then
  wait=0
  shift
fi
lock="$1" message="$2"
shift 2
mkdir -p "$(dirname "$lock")"
exec 8>>"$lock"
if ! flock -n 8; then
  echo "$message" >&2
  [ "$wait" = 1 ] || exit 75
  flock 8
fi
# The lock stays with this shell's open descriptor; the command must not inherit
# it, or a program it leaves running (a Wine server) would hold the lock on.
"$@" 8>&-
