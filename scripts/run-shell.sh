#!/usr/bin/env bash
# Starts the host shell with the module loaded.
#
#   run-shell.sh                the command line in the terminal, run in build/bin
#                               (the presets saved there stay for the next start)
#   run-shell.sh SESSION.txt    runs a session file of commands and answers in a
#                               fresh folder, build/session/, so it starts without
#                               presets; what it saves (clayer.ini, DXF) stays there.
#                               A file SESSION.ini beside it (same name, .ini for
#                               .txt) is copied into that folder as its clayer.ini,
#                               so the session starts with those presets; the
#                               session writes only to the copy
#
# Who answers the message boxes and the dialog:
#   DORQ_UI=fenster    a person, at the real windows on the desktop ($DISPLAY)
#   DORQ_UI=terminal   the terminal: each window is printed as text and answered
#                      with typed lines (without a desktop on a hidden X server)
#   unset              fenster when $DISPLAY is a usable desktop and no session
#                      file is given, else terminal
# DORQ_BUILD names the build folder (default: build beside this script's folder),
# DORQ_SESSION_DIR the folder a session runs in (default: <build>/session).
#
# The shell runs in a Wine prefix of its own, where .html files open in the
# desktop's browser (the help button) through the build's help_opener.exe, which
# reports back when nothing can show them (the button then says that the page
# was not found), and which in the terminal form prints where the page is
# instead; the tests' prefix has no such program, so
# that each test sets what the help button meets. The command line uses
# <build>/run-wineprefix, a session file <build>/session-wineprefix, so that a
# session can run while the command line is open; DORQ_RUN_WINEPREFIX names
# another (each test that runs the shell has its own). A prefix is used by one
# shell at a time: a second session waits for the first, a second command line
# does not start, and each says so in one line.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${DORQ_BUILD:-$here/build}"
# The shell runs in another folder; a build named from here must still be found.
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
bin="$build/bin"
wine_run="$build/wine-run"

session=""
if [ $# -gt 0 ] && [ -n "$1" ]; then
  if [ ! -f "$1" ]; then
    echo "Sitzungsdatei \"$1\" nicht gefunden." >&2
    exit 2
  fi
  session="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
fi

display_usable() {
  [ -n "${DISPLAY:-}" ] || return 1
  if command -v xdpyinfo >/dev/null 2>&1; then
    xdpyinfo >/dev/null 2>&1
  else
    xwd -root -silent >/dev/null 2>&1
  fi
}

mode="${DORQ_UI:-}"
case "$mode" in
  "")
    if [ -z "$session" ] && display_usable; then mode=fenster; else mode=terminal; fi ;;
  fenster)
    if ! display_usable; then
      echo "DORQ_UI=fenster braucht einen Bildschirm, aber \$DISPLAY (\"${DISPLAY:-}\") ist keiner." >&2
      exit 2
    fi ;;
  terminal) ;;
  *)
    echo "DORQ_UI=\"$mode\": erwartet fenster oder terminal." >&2
    exit 2 ;;
esac

for file in hostshell.exe hostcore.dll mfclayer.dll Dorqmorvane.arx help_opener.exe; do
  if [ ! -f "$bin/$file" ]; then
    echo "$bin/$file fehlt: zuerst bauen (make build)." >&2
    exit 2
  fi
done

if [ -n "$session" ]; then
  prefix="${DORQ_RUN_WINEPREFIX:-$build/session-wineprefix}"
else
  prefix="${DORQ_RUN_WINEPREFIX:-$build/run-wineprefix}"
fi
# The lock is taken once, here, and held until the shell and every Wine program it
# started have ended; it also guards the session folder, which a second session
# would empty.
if [ -z "${DORQ_RUN_LOCKED:-}" ]; then
  if [ -n "$session" ]; then
    turn=("$prefix.inuse" "Eine andere Sitzung läuft in $prefix; diese wartet, bis jene endet.")
  else
    turn=(--no-wait "$prefix.inuse"
          "In $prefix läuft schon eine Shell dieses Builds; eine zweite startet erst, wenn jene beendet ist.")
  fi
  DORQ_RUN_LOCKED=1 exec "$here/scripts/wait-turn.sh" "${turn[@]}" "$0" "$@"
fi

folder="$bin"
if [ -n "$session" ]; then
  folder="${DORQ_SESSION_DIR:-$build/session}"
  # Only a folder this script made (it holds the marker) is emptied.
  if [ -e "$folder" ] && [ ! -e "$folder/.dorq-session" ] && [ -n "$(ls -A "$folder")" ]; then
    echo "$folder ist kein Sitzungsordner dieses Skripts; er bleibt, wie er ist." >&2
    exit 2
  fi
  rm -rf "$folder"
  mkdir -p "$folder"
  touch "$folder/.dorq-session"
  runtime=()
  for file in hostshell.exe hostcore.dll linientypen.lin mfclayer.dll Dorqmorvane.arx clayerbefehl.html; do
    [ -f "$bin/$file" ] && runtime+=("$bin/$file")
  done
  "$here/scripts/place-files.sh" "$folder" "${runtime[@]}"
  name="$(basename "$session")"
  presets="$(dirname "$session")/${name%.*}.ini"
  if [ "$presets" != "$session" ] && [ -f "$presets" ]; then
    cp "$presets" "$folder/clayer.ini"
    echo "(Die Sitzung beginnt mit den Vorgaben aus $presets.)" >&2
  fi
fi

opener="$bin/help_opener.exe"
if [ ! -f "$prefix/.dorq-configured" ] ||
   [ "$(cat "$prefix/.dorq-browser" 2>/dev/null || true)" != "$opener" ]; then
  echo "Die Wine-Umgebung $prefix wird eingerichtet (nur beim ersten Start) ..." >&2
  "$here/scripts/clone-prefix.sh" "$prefix" "$wine_run"
  WINEPREFIX="$prefix" "$here/scripts/wine-prefix.sh" "$prefix" --browser "$opener"
fi
export DORQ_WINEPREFIX="$prefix" WINEPREFIX="$prefix"
# The help page's opener prints where the page is instead of opening it when
# the windows are answered in the terminal.
export DORQ_UI="$mode"

args=()
[ "$mode" = fenster ] && args+=(--fenster)
[ "$mode" = terminal ] && args+=(--terminal)

run() {
  cd "$folder"
  if [ "$mode" = terminal ] && ! display_usable; then
    # Windows still need an X server to exist; nobody has to see them. It is
    # stopped only when every Wine program of the prefix has ended (the shell and
    # what it started, such as the desktop process and a help browser), so that
    # none of them loses its display while still running.
    "$here/scripts/hidden-display.sh" \
      bash -c '"$@"; status=$?; wineserver -w; exit $status' run-shell \
      "$wine_run" ./hostshell.exe "${args[@]}"
  else
    # The next shell in this prefix may come with another display; it must not
    # meet this one's Wine server.
    local status=0
    "$wine_run" ./hostshell.exe "${args[@]}" || status=$?
    wineserver -w 2>/dev/null || true
    return $status
  fi
}

status=0
if [ -n "$session" ]; then
  run < "$session" || status=$?
  # Only what lies there: the presets and drawings the session saved or began with.
  kept=()
  [ -f "$folder/clayer.ini" ] && kept+=(clayer.ini)
  while IFS= read -r drawing; do
    kept+=("$drawing")
  done < <(cd "$folder" && find . -maxdepth 1 -type f -iname '*.dxf' -printf '%f\n' | LC_ALL=C sort)
  if [ ${#kept[@]} -eq 0 ]; then
    echo "(Die Sitzung lief in $folder; gespeichert hat sie dort nichts.)" >&2
  else
    list="${kept[0]}"
    for ((i = 1; i < ${#kept[@]}; i++)); do
      if [ $i -eq $((${#kept[@]} - 1)) ]; then list+=" und ${kept[$i]}"; else list+=", ${kept[$i]}"; fi
    done
    echo "(Die Sitzung lief in $folder; dort liegen $list.)" >&2
  fi
else
  run || status=$?
fi
exit $status
