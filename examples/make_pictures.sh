#!/usr/bin/env bash
# Renews the pictures of the README: docs/dialog.png (the UI driver's screenshot
# of the preset dialog) and docs/demo-drawing.png (the drawing that the demo
# session saves, drawn by ezdxf's renderer), docs/erweiterungen-drawing.png (the
# same for the session of the extensions) and docs/aufraeumen-vorher-nachher.png
# (the drawing examples/aufraeumen.txt opens, as ezdxf wrote it and as the session
# saved it after the tidying).
# Usage: examples/make_pictures.sh [build folder]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
python=/usr/bin/python3

cmake --build "$build" --target hostshell Dorqmorvane dorq_help dialog_screenshot >/dev/null

tool="$build/bin/tools/dialog_screenshot"
(cd "$tool" && "$here/scripts/hidden-display.sh" sh -c '"$1" dialog_screenshot.exe; s=$?; "$1" --wait; exit $s' run "$build/wine-run") >/dev/null 2>&1
# The driver's PNG is stored uncompressed; the documentation's copy need not be.
if command -v convert >/dev/null 2>&1; then
  convert "$tool/dialog.png" -strip "$here/docs/dialog.png"
else
  cp "$tool/dialog.png" "$here/docs/dialog.png"
fi

folder="$build/pictures-session"
DORQ_BUILD="$build" DORQ_SESSION_DIR="$folder" DORQ_UI=terminal \
  "$here/scripts/run-shell.sh" "$here/examples/demo.txt" >/dev/null 2>&1
"$python" "$here/examples/render_dxf.py" "$folder/demo.dxf" "$here/docs/demo-drawing.png"
# The session of the extensions, without its construction lines' far ends.
folder="$build/pictures-session-ext"
DORQ_BUILD="$build" DORQ_SESSION_DIR="$folder" DORQ_UI=terminal \
  "$here/scripts/run-shell.sh" "$here/examples/erweiterungen.txt" >/dev/null 2>&1
"$python" "$here/examples/render_dxf.py" "$folder/erweiterungen.dxf" \
  "$here/docs/erweiterungen-drawing.png" -10,-45,110,70
# The session of tidying opens the ezdxf drawing beside its folder.
"$python" "$here/tests/check/make_check_drawings.py" "$build/aufraeumen_zeichnung"
folder="$build/pictures-session-tidy"
DORQ_BUILD="$build" DORQ_SESSION_DIR="$folder" DORQ_UI=terminal \
  "$here/scripts/run-shell.sh" "$here/examples/aufraeumen.txt" >/dev/null 2>&1
"$python" "$here/examples/render_before_after.py" "$build/aufraeumen_zeichnung/bestand.dxf" \
  "$folder/aufgeraeumt.dxf" "$here/docs/aufraeumen-vorher-nachher.png" -5,-15,185,85
echo "docs/dialog.png, docs/demo-drawing.png, docs/erweiterungen-drawing.png and" \
  "docs/aufraeumen-vorher-nachher.png renewed"
