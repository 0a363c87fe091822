#!/bin/sh
# Renews docs/dialog.png: builds the screenshot program, runs it on a virtual
# display and copies the picture into docs/.
# Usage: tests/dialog/make_dialog_screenshot.sh [build folder]
set -eu
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${1:-$source_dir/build}
cmake --build "$build_dir" --target dialog_screenshot
tool_dir=$build_dir/bin/tools/dialog_screenshot
(cd "$tool_dir" && "$source_dir/scripts/hidden-display.sh" sh -c '"$1" dialog_screenshot.exe; s=$?; "$1" --wait; exit $s' run "$build_dir/wine-run")
cp "$tool_dir/dialog.png" "$source_dir/docs/dialog.png"
# The driver writes uncompressed PNG; shrink it when ImageMagick is at hand.
if command -v convert >/dev/null 2>&1; then
  convert "$source_dir/docs/dialog.png" -define png:compression-level=9 "$source_dir/docs/dialog.png"
fi
echo "docs/dialog.png renewed"
