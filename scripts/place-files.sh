#!/bin/sh
# place-files.sh FOLDER FILE...
# Puts the files into FOLDER under their own names as hard links, not copies: the
# build's programs and libraries are written anew by the linker (a new file, never
# in place), so a link keeps what was placed and costs no room. Where no link can
# be made (another file system), the file is copied.
set -eu
folder=$1
shift
mkdir -p "$folder"
for file in "$@"; do
  target="$folder/$(basename "$file")"
  [ "$file" -ef "$target" ] && continue
  ln -f "$file" "$target" 2>/dev/null || cp -p "$file" "$target"
done
