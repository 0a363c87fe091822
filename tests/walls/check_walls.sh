#!/bin/sh
# check_walls.sh BUILD TARGET=HEADER ...
# Builds each probe target. An empty HEADER means the probe must build; otherwise
# the build must fail because HEADER was not found (not for any other reason).
# A probe stands for a source of one folder, compiled with that folder's scope.
set -eu
build=$1
shift
failed=0
for probe in "$@"; do
  target=${probe%%=*}
  header=${probe#*=}
  status=0
  output=$(cmake --build "$build" --target "$target" 2>&1) || status=$?
  if [ -z "$header" ]; then
    if [ $status -ne 0 ]; then
      echo "FAIL $target: what its folder may include does not compile:"
      echo "$output"
      failed=1
    else
      echo "ok   $target: what its folder may include compiles"
    fi
  elif [ $status -eq 0 ]; then
    echo "FAIL $target: a source of its folder compiled with \"$header\"; the wall is gone"
    failed=1
  elif ! printf '%s\n' "$output" | grep -q "$header: No such file or directory"; then
    echo "FAIL $target: the build failed, but not because \"$header\" was out of reach:"
    echo "$output"
    failed=1
  else
    echo "ok   $target: \"$header\" is out of its folder's reach"
  fi
done
exit $failed
