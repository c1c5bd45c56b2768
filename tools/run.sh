#!/usr/bin/env bash
# Builds the library and the stand-in host, then runs one command with the panel's defaults:
#   tools/run.sh [COMMAND] [tesmar-run options...]     (COMMAND defaults to 201)
# The documents it saves go to ./out unless --out is given; their paths are printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
if [ ! -f "$root/command/Main.cpp" ]; then
  echo "run.sh: the library (Tesmar.zlb) has no entry points yet (command/Main.cpp is missing); nothing to run" >&2
  exit 1
fi
build="$root/build"
# The first build takes minutes with nothing to show: say so on stderr (stdout keeps the paths alone).
if [ ! -x "$build/tesmar-run" ]; then
  echo "run.sh: building Tesmar.zlb and tesmar-run in $build (the first build takes a few minutes)..." >&2
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target Tesmar tesmar-run >/dev/null
command=${1:-201}
[ $# -gt 0 ] && shift
exec "$build/tesmar-run" --out "$PWD/out" "$command" "$@"
