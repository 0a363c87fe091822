#!/usr/bin/env bash
# hidden-display.sh COMMAND [ARGS...]
# Runs the command with $DISPLAY set to an X server of its own that nobody sees,
# and stops that server when the command has ended. The server chooses a free
# display number itself (-displayfd), so any number of these may start at the
# same moment without two of them taking the same display.
# Exit status: the command's; 125 when no X server could be started.
set -uo pipefail

number_file="$(mktemp "${TMPDIR:-/tmp}/hidden-display.XXXXXX")"
Xvfb -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp 7>"$number_file" 2>/dev/null &
server=$!

stop_server() {
  kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -f "$number_file"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The server writes its number once it accepts connections.
for _ in $(seq 200); do
  grep -q '^[0-9][0-9]*$' "$number_file" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
number="$(head -n 1 "$number_file" 2>/dev/null)"
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
  echo "Es ließ sich kein verborgener X-Server starten (Xvfb)." >&2
  exit 125
fi

export DISPLAY=":$number"
"$@"
