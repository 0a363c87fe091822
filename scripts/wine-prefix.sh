#!/bin/sh
# Creates and configures a 32-bit Wine prefix without prompts (no mono, no gecko), once.
#
#   wine-prefix.sh PREFIX            the tests' prefix: no program opens .html files,
#                                    so a test decides itself what the help button meets
#   wine-prefix.sh PREFIX --browser OPENER
#                                    the prefix of the host shell: .html files open with
#                                    OPENER (the build's help_opener.exe), which hands
#                                    them to the desktop's browser (xdg-open) and ends
#                                    with a failure when nothing could show them, so
#                                    that the help button says so
set -eu
prefix="$1"
browser="${2:-}"
opener="${3:-}"
if [ "$browser" = --browser ] && [ -z "$opener" ]; then
  echo "wine-prefix.sh: --browser braucht den Pfad von help_opener.exe." >&2
  exit 2
fi
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
changed=0
if [ ! -f "$prefix/.dorq-configured" ]; then
  changed=1
  wineboot -i >/dev/null 2>&1 || true
  # Windows not handed to a window manager: a hidden X server has none, and Wine
  # would wait two seconds at every closed window for the manager's answer.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  # The title-bar buttons are letters of the symbol font Marlett (fonts-wine); this
  # Wine does not look where the package puts it, so the prefix keeps a copy.
  marlett=/usr/share/wine/fonts/marlett.ttf
  if [ -f "$marlett" ] && [ -d "$prefix/drive_c/windows/Fonts" ]; then
    cp "$marlett" "$prefix/drive_c/windows/Fonts/" || true
  fi
  touch "$prefix/.dorq-configured"
fi
# The marker holds the opener the association names; another build's opener
# (a moved build folder) is set anew.
if [ "$browser" = --browser ] &&
   [ "$(cat "$prefix/.dorq-browser" 2>/dev/null || true)" != "$opener" ]; then
  changed=1
  # The extensions would come with Wine's own HTML engine, which is switched off
  # here; the type "htmlfile" is set again so as not to depend on its default.
  command="\"$(winepath -w "$opener" 2>/dev/null)\" \"%1\""
  if wine reg add 'HKCR\htmlfile\shell\open\command' /ve /d "$command" /f >/dev/null 2>&1 &&
     wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1 &&
     wine reg add 'HKCR\.htm' /ve /d htmlfile /f >/dev/null 2>&1; then
    printf '%s' "$opener" > "$prefix/.dorq-browser"
  fi
fi
# Whoever comes next starts a Wine server of its own, with its own display. Only
# when this run started one: otherwise the server is that of programs running in
# the prefix, and waiting for them would wait for a whole test run.
if [ "$changed" = 1 ]; then
  wineserver -w 2>/dev/null || true
fi
