#!/bin/sh
# check_link_probe.sh BUILD PROBE NM CXXFILT LIST WHAT SYMBOL
# Builds the probe object, then runs check_links.sh on LIST, in which a library's
# objects include the probe: the check must fail, with the line "FAIL WHAT" and the
# probe's SYMBOL among the uses it names.
set -u
build=$1 probe=$2 nm=$3 cxxfilt=$4 list=$5 what=$6 symbol=$7
here=$(dirname "$0")
if ! output=$(cmake --build "$build" --target "$probe" 2>&1); then
  echo "FAIL the probe $probe does not compile:"
  echo "$output"
  exit 1
fi
status=0
output=$(sh "$here/check_links.sh" "$nm" "$cxxfilt" "$list") || status=$?
echo "$output"
if [ $status -eq 0 ]; then
  echo "FAIL the check passed a list with the probe: the wall is gone"
  exit 1
fi
if ! printf '%s\n' "$output" | grep -q "^FAIL $what"; then
  echo "FAIL the check failed, but not with \"FAIL $what\""
  exit 1
fi
if ! printf '%s\n' "$output" | sed -n "/^FAIL $what/,/^[^ ]/p" | grep -q "$symbol"; then
  echo "FAIL the check did not name $symbol among the uses of \"$what\""
  exit 1
fi
echo "ok   the check names the probe's use: $what ($symbol)"
