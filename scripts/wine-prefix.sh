#!/bin/sh
# Creates and configures a 32-bit Wine prefix without prompts (no mono, no gecko), once.
set -eu
prefix="$1"
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$prefix/.dorq-configured" ]; then
  wineboot -i >/dev/null 2>&1 || true
  # Windows not handed to a window manager: a hidden X server has none, and Wine
  # would wait two seconds at every closed window for the manager's answer.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  touch "$prefix/.dorq-configured"
fi
# Whoever comes next starts a Wine server of its own, with its own display.
wineserver -w 2>/dev/null || true
