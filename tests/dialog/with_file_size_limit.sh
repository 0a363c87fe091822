#!/bin/bash
# with_file_size_limit.sh BYTES WINE_RUN PROGRAM [ARGS...]
# Runs a Windows program under Wine with no regular file of it allowed to grow
# past BYTES, as a disk that is full at that size would cut its writes. Only the
# program's own process has the limit: the Wine server, which writes the prefix's
# registry, is running without it before the program starts.
set -eu
bytes="$1" wine_run="$2"
shift 2
prefix="$("$wine_run" --prefix)"
"$wine_run" --prepare
# A write past the limit then fails with an error instead of ending the process.
trap '' XFSZ
# Exit status 2: a server of this prefix is running already, which is as good.
WINEPREFIX="$prefix" wineserver -p5 2>/dev/null || [ $? -eq 2 ]
exec prlimit --fsize="$bytes:$bytes" -- "$wine_run" "$@"
