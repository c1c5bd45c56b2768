#!/usr/bin/env bash
# Saves every output of the kept cases (tests/run/golden/all_outputs.cases) from one build into a
# folder, a sub-folder per case, and lists each file's size and SHA-256 in FOLDER/manifest.txt:
#   tools/save-outputs.sh BUILD_DIR FOLDER [RUNS_AT_ONCE [FIRST-LAST]]
# FIRST-LAST saves only the cases of the commands from FIRST to LAST (a family's, say).
# Two builds compare by hand: save each into its own folder, then diff the two manifests to see
# which files changed and `diff -r` the folders to see how. tests/run/all_outputs_golden_test.cpp
# runs this on its own build and compares the manifest with tests/run/golden/all_outputs.manifest.
# Each case runs in a new drawing with the drawing, the model and the DXF outline ticked, so it
# saves everything it has. A part or assembly records the path of the library that made it, and an
# assembly the paths of its parts: the build's folder in them is written as $BUILD and the case's
# folder as $OUT, so that the files depend neither on where the build is nor where they were saved.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR FOLDER [RUNS_AT_ONCE [FIRST-LAST]]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
run="$build/tesmar-run"
mkdir -p "$2"
folder=$(cd "$2" && pwd)
atOnce=${3:-4}
range=${4:-0-999}
first=${range%-*} last=${range#*-}
cases="$root/tests/run/golden/all_outputs.cases"
logs="$folder/.logs"
rm -rf "$logs"
mkdir -p "$logs"

# One case: NAME COMMAND ENTRY... (each entry KEY=VALUE, as tesmar-run's --set takes it, or a
# tesmar-run option and its value, such as "--press 322", taken in its place among the entries).
runCase() {
  local name=$1 command=$2
  shift 2
  local dir="$folder/$name" args=()
  for entry in "$@"; do
    if [[ $entry == --* ]]; then args+=("${entry%% *}" "${entry#* }"); else args+=(--set "$entry"); fi
  done
  rm -rf "$dir"
  local status=0
  "$run" --doc drawing --out "$dir" --set "Модель=1" --set "Чертеж=1" --set "Контур DXF=1" "${args[@]}" \
    "$command" >"$logs/$name.txt" 2>&1 || status=$?
  if [ -d "$dir" ]; then
    { grep -rlF --null -e "$dir" -e "$build" -- "$dir" || true; } |
      OUT="$dir" BUILD="$build" xargs -0 -r perl -pi -e 's/\Q$ENV{OUT}\E/\$OUT/g; s/\Q$ENV{BUILD}\E/\$BUILD/g'
  fi
  echo "$status" >"$logs/$name.status"
}

names=()
while IFS=$'\t' read -r -a fields; do
  [ ${#fields[@]} -eq 0 ] && continue
  [[ ${fields[0]} == \#* ]] && continue
  ((fields[1] >= first && fields[1] <= last)) || continue
  names+=("${fields[0]}")
  runCase "${fields[@]}" &
  while [ "$(jobs -rp | wc -l)" -ge "$atOnce" ]; do wait -n || true; done
done <"$cases"
wait

failed=0
for name in "${names[@]}"; do
  status=$(cat "$logs/$name.status")
  if [ "$status" != 0 ]; then
    echo "$name: tesmar-run ended with $status" >&2
    cat "$logs/$name.txt" >&2
    failed=1
  fi
done

# "size sha256 case/file", in byte order of the paths. The sizes and sums are taken by one stat and
# one sha256sum over all the files (a few thousand of them: a pair of processes per file would cost
# more than the runs); -z keeps sha256sum from escaping a name it would otherwise mark.
(
  cd "$folder"
  find . -path ./.logs -prune -o -type f ! -path ./manifest.txt -print | sed 's|^\./||' | LC_ALL=C sort >"$logs/files"
  tr '\n' '\0' <"$logs/files" | xargs -0 -r stat -c %s -- >"$logs/sizes"
  tr '\n' '\0' <"$logs/files" | xargs -0 -r sha256sum -z -- | tr '\0' '\n' | cut -d' ' -f1 >"$logs/sums"
  paste -d' ' "$logs/sizes" "$logs/sums" "$logs/files"
) >"$folder/manifest.txt"
exit "$failed"
