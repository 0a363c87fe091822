#!/usr/bin/env bash
# Starts the host shell in its own folder (so the help page beside it opens),
# with the module loaded. A session file may be given as the first argument.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="$here/build/bin"
args=()
if [ $# -gt 0 ] && [ -n "$1" ]; then
  session="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  args+=(--session "$(winepath -w "$session" 2>/dev/null || echo "$session")")
fi
cd "$bin"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$here/build/wine-run" ./hostshell.exe "${args[@]}"
fi
exec "$here/build/wine-run" ./hostshell.exe "${args[@]}"
