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
    local status=0
    "$run" --out "$work/out" "$@" >/dev/null 2>&1 || status=$?
    echo "$status" >"$work/status"
    end=$(date +%s.%N)
    times+=("$(echo "$end - $start" | bc -l)")
  done
  printf '%s\n' "${times[@]}" | sort -g | sed -n "$(((repeats + 1) / 2))p"
}

# The part names of the multi-part panels' "Текущая деталь" lists.
part_items=("Патрубок" "Патрубок 1" "Патрубок 2" "Патрубок 3" "Патрубок левый" "Патрубок правый"
            "Патрубок центральный" "Патрубок переходный" "Труба" "Ствол" "Ответвление" "Полусектор поз.1"
            "Полусектор поз.2" "Сектор поз.3" "Полусектор цилиндрический поз.1"
            "Полусектор цилиндрический поз.2" "Сектор конический поз.3")

startup=$(median --list-commands)
printf 'start-up (--list-commands): %.3f s\n\n' "$startup"
printf '| command | defaults, s | ×start-up | highest, s | ×start-up | boxes at the top | exit |\n'
printf '|---|---|---|---|---|---|---|\n'
for command in 201 202 203 204 205 211 212 213 214 215 216 221 222 223 231 232 233 251 252 253 254 255 271 272 273 274; do
  listing=$("$run" --list-controls "$command" 2>/dev/null) || continue
  ticked=(--set "Модель=1" --set "Чертеж=1" --set "Контур DXF=1")
  highest=("${ticked[@]}")
  # Every accuracy and dimension-count box at the top of its range, which the runner names when a
  # value is past it. A box of a multi-part fitting's part is shown once that part is chosen in
  # "Текущая деталь"; the items tried are the parts' names the panels use.
  boxes=$(grep -E '^  [0-9]+ \| integer edit \| "(Точность построения|Количество размеров)"' <<<"$listing" |
          awk '{print $1}')
  items=("")
  raised=0
  if grep -q '| "Текущая деталь" |' <<<"$listing"; then items=("${part_items[@]}"); fi
  for item in "${items[@]}"; do
    choose=()
    [ -n "$item" ] && choose=(--set "Текущая деталь=$item")
    for id in $boxes; do
      top=$("$run" --out "$work/probe" "${choose[@]}" --set "$id=999999999" "$command" 2>&1 >/dev/null |
            sed -n 's/.* is outside [0-9.]*\.\.\([0-9]*\).*/\1/p' | head -1 || true)
      if [ -n "$top" ]; then highest+=("${choose[@]}" --set "$id=$top"); raised=$((raised + 1)); fi
    done
  done
  defaults=$(median "${ticked[@]}" "$command")
  exits=$(cat "$work/status")
  most=$(median "${highest[@]}" "$command")
  exits="$exits, $(cat "$work/status")"
  # A run that does not end in 0 saved nothing and its time says nothing.
  printf '| %s | %.3f | %.1f | %.3f | %.1f | %d | %s |\n' "$command" "$defaults" "$(echo "$defaults / $startup" | bc -l)" \
    "$most" "$(echo "$most / $startup" | bc -l)" "$raised" "$exits"
done
