#!/usr/bin/env bash
# Renews the pictures of the README: docs/dialog.png (the UI driver's screenshot
# of the preset dialog) and docs/demo-drawing.png (the drawing that the demo
# session saves, drawn by ezdxf's renderer) and docs/erweiterungen-drawing.png (the
# same for the session of the extensions).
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
echo "docs/dialog.png, docs/demo-drawing.png and docs/erweiterungen-drawing.png renewed"
