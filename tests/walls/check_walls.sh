#!/bin/sh
# check_walls.sh BUILD TARGET=HEADER ... TARGET=@NAME ...
# Builds each probe target. An empty HEADER means the probe must build; otherwise
# the build must fail because HEADER was not found (not for any other reason).
# With @NAME the build must fail because NAME, which the probe uses, is private,
# protected or not declared where the probe stands.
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
    echo "FAIL $target: a source of its folder compiled with \"${header#@}\"; the wall is gone"
    failed=1
  elif [ "${header#@}" != "$header" ]; then
    name=${header#@}
    if printf '%s\n' "$output" | grep -F "$name" |
        grep -Eq "error: .*(is private within this context|is protected within this context|was not declared in this scope)"; then
      echo "ok   $target: \"$name\" is out of its folder's reach"
    else
      echo "FAIL $target: the build failed, but not because \"$name\" was out of reach:"
      echo "$output"
      failed=1
    fi
  elif ! printf '%s\n' "$output" | grep -q "$header: No such file or directory"; then
    echo "FAIL $target: the build failed, but not because \"$header\" was out of reach:"
    echo "$output"
    failed=1
  else
    echo "ok   $target: \"$header\" is out of its folder's reach"
  fi
done
exit $failed
