#!/bin/sh
# Usage: check_exports.sh OBJDUMP MODULE
# The module's export table, as the toolchain reads it, must name exactly the
# three entry points, undecorated.
set -eu
names=$("$1" -p "$2" | sed -n '/Ordinal\/Name Pointer/,/^$/p' | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p' | sort | tr '\n' ' ')
expected="_SetacrxPtp acrxEntryPoint acrxGetApiVersion "
if [ "$names" != "$expected" ]; then
    echo "exports of $2: '$names', expected '$expected'"
    exit 1
fi
