#!/usr/bin/env bash
# own-wine.sh PREFIX WINE_RUN COMMAND [ARGS...]
# Runs one test's command in a Wine prefix and on a hidden X server that no other
# running test shares: a prefix's Wine server and desktop belong to the display of
# the first program that started them, so two tests in one prefix, or on one
# display, can disturb each other's windows.
#
# PREFIX is made once from the build's own prefix (scripts/clone-prefix.sh). The
# command finds it in DORQ_WINEPREFIX (WINE_RUN runs programs there).
# Exit status: the command's.
set -euo pipefail
prefix="$1" wine_run="$2"
shift 2
# Wine takes a prefix by its absolute path only.
case "$prefix" in /*) ;; *) prefix="$PWD/$prefix" ;; esac
here="$(cd "$(dirname "$0")" && pwd)"

"$here/clone-prefix.sh" "$prefix" "$wine_run"

export DORQ_WINEPREFIX="$prefix" WINEPREFIX="$prefix"
# Whatever an earlier run of this test left (a run stopped at its time limit) goes
# first: its server would still belong to that run's display.
wineserver -k 2>/dev/null || true
exec "$here/hidden-display.sh" bash -c \
  '"$@"; status=$?; wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; exit $status' own-wine "$@"
