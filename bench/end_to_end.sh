#!/usr/bin/env bash
# End-to-end timings: each command through tesmar-run with every output ticked, at the panel's
# defaults and at the highest accuracy and dimension count it shows, against the runner's own
# start-up (`--list-commands`) measured in the same run. Prints one row per command with the
# ratios; a command whose panel is not built is left out.
#   bash bench/end_to_end.sh [BUILD_DIR] [REPEATS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-rel}" && pwd)
repeats=${2:-3}
run="$build/tesmar-run"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The median wall time of `repeats` runs, in seconds.
median() {
  local times=()
  for ((i = 0; i < repeats; i++)); do
    rm -rf "$work/out"
    local start end
    start=$(date +%s.%N)
    "$run" --out "$work/out" "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    times+=("$(echo "$end - $start" | bc -l)")
  done
  printf '%s\n' "${times[@]}" | sort -g | sed -n "$(((repeats + 1) / 2))p"
}

startup=$(median --list-commands)
printf 'start-up (--list-commands): %.3f s\n\n' "$startup"
printf '| command | defaults, s | ×start-up | highest, s | ×start-up |\n|---|---|---|---|---|\n'
for command in 201 202 203 204 205 211 212 213 214 215 216 221 222 223 231 232 233 251 252 253 254 255 271 272 273 274; do
  listing=$("$run" --list-controls "$command" 2>/dev/null) || continue
  ticked=(--set "Модель=1" --set "Чертеж=1" --set "Контур DXF=1")
  highest=("${ticked[@]}")
  for caption in "Точность построения" "Количество размеров"; do
    if grep -q "| \"$caption\" | .* | shown$" <<<"$listing"; then highest+=(--set "$caption=1000"); fi
  done
  defaults=$(median "${ticked[@]}" "$command")
  most=$(median "${highest[@]}" "$command")
  printf '| %s | %.3f | %.1f | %.3f | %.1f |\n' "$command" "$defaults" "$(echo "$defaults / $startup" | bc -l)" \
    "$most" "$(echo "$most / $startup" | bc -l)"
done
