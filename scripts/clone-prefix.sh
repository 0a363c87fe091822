#!/usr/bin/env bash
# clone-prefix.sh PREFIX WINE_RUN
# Makes the Wine prefix PREFIX, once, from the build's own prefix (the one WINE_RUN
# uses without a display), which is set up first when needed. Its system DLLs and
# Wine's other programs and read-only data (the sort tables, the theme, the fonts)
# are linked, not copied (Wine never writes them), its registry and other files
# are copied, so a prefix costs two megabytes and a fraction of a second instead
# of half a gigabyte and ten seconds. Two calls at once make it once.
set -euo pipefail
prefix="$1" wine_run="$2"

make_prefix() {
  local template file
  template="$(env -u DISPLAY -u DORQ_WINEPREFIX "$wine_run" --prefix)"
  env -u DISPLAY -u DORQ_WINEPREFIX "$wine_run" --prepare
  rm -rf "$prefix.new"
  cp -al "$template" "$prefix.new"
  while IFS= read -r -d '' file; do
    cp --preserve=all --remove-destination "$template/${file#"$prefix.new/"}" "$file"
  done < <(find "$prefix.new" -type f -not -path '*/drive_c/windows/system32/*' \
             -not -path '*/drive_c/windows/syswow64/*' -not -path '*/drive_c/windows/winsxs/*' \
             -not -iname '*.dll' -not -iname '*.exe' -not -iname '*.ds' -not -iname '*.nls' \
             -not -iname '*.msstyles' -not -iname '*.ttf' -print0)
  mv "$prefix.new" "$prefix"
}

mkdir -p "$(dirname "$prefix")"
(
  flock 9
  [ -f "$prefix/.dorq-configured" ] || make_prefix
) 9>>"$prefix.lock"
