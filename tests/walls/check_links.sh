#!/bin/sh
# check_links.sh NM CXXFILT LIST
# LIST holds one line per library of the host: "<name>|<names it may use>|<objects>",
# names and objects separated by blanks. Every symbol a library's
# objects leave open that another of the listed libraries defines must come from
# itself or from one it may use; the first line naming another one fails.
nm=$1
cxxfilt=$2
list=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# The symbols each library defines and those its objects leave open.
while IFS='|' read -r name allowed objects; do
  [ -n "$name" ] || continue
  # shellcheck disable=SC2086 # the objects are split at blanks on purpose
  set -- $objects
  if [ $# -eq 0 ]; then
    echo "FAIL $name: no objects listed"
    exit 1
  fi
  "$nm" -P -g "$@" >"$work/$name.nm" || exit 1
  awk 'NF >= 2 && $2 != "U" && $2 != "w" && $2 != "v" && length($2) == 1 { print $1 }' \
    "$work/$name.nm" | sort -u >"$work/$name.defined"
  awk 'NF >= 2 && $2 == "U" { print $1 }' "$work/$name.nm" | sort -u >"$work/$name.open"
  echo "$allowed" >"$work/$name.allowed"
done <"$list"

failed=0
while IFS='|' read -r name allowed objects; do
  [ -n "$name" ] || continue
  cat "$work/$name.defined" >"$work/reach"
  for lower in $allowed; do
    cat "$work/$lower.defined" >>"$work/reach"
  done
  sort -u "$work/reach" -o "$work/reach"
  comm -23 "$work/$name.open" "$work/reach" >"$work/beyond"
  clean=1
  for other in "$work"/*.defined; do
    owner=$(basename "$other" .defined)
    [ "$owner" = "$name" ] && continue
    comm -12 "$work/beyond" "$other" >"$work/upward"
    if [ -s "$work/upward" ]; then
      clean=0
      failed=1
      echo "FAIL $name uses $owner, which it does not link (it links: ${allowed:-nothing}):"
      "$cxxfilt" <"$work/upward" | sed 's/^/       /'
    fi
  done
  [ $clean -eq 1 ] && echo "ok   $name: uses only ${allowed:-itself}"
done <"$list"
exit $failed
