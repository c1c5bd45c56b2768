#!/usr/bin/env bash
# End-to-end timings: each command through tesmar-run with every output ticked, at the panel's
# defaults and at the highest accuracy and dimension count it shows, against the runner's own
# start-up (`--list-commands`) measured in the same run. Prints one row per command with the
# ratios; a command whose panel is not built is left out.
#   bash bench/end_to_end.sh [BUILD_DIR] [REPEATS]
# The sweep: each command at its defaults and with every accuracy and dimension-count box of every
# piece at 12, 24, 48, 100, 120, 140, 200 and 1000 (215 on A3 too), counted in instructions
# (callgrind, the same on a busy machine as on a quiet one) beside the start-up's, the writing
# floor of the files the run saved (bench/write_floor.cpp) and the sheet check's share; a run
# whose sheet is refused is run again with every part on the largest format its refusal names,
# so that the high counts stay measured. The runs that build are one table, against twice the
# start-up and the floor; the refusals another, against the start-up. JOBS runs at a time (3 by
# default), COMMANDS the commands (all by default). Needs valgrind and the build's
# bench/write_floor.
#   bash bench/end_to_end.sh [BUILD_DIR] sweep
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

# Every accuracy and dimension-count box of each piece, as "ITEM|ID|LOW|HIGH" lines (ITEM
# empty for a single-part panel): the runner names a box's range when a value is past it.
boxes_of() {
  local command=$1 listing ids item id range
  listing=$("$run" --list-controls "$command" 2>/dev/null) || return 0
  ids=$(grep -E '^  [0-9]+ \| integer edit \| "(Точность построения|Количество размеров)"' <<<"$listing" | awk '{print $1}')
  local items=("")
  if grep -q '| "Текущая деталь" |' <<<"$listing"; then items=("${part_items[@]}"); fi
  for item in "${items[@]}"; do
    local choose=()
    [ -n "$item" ] && choose=(--set "Текущая деталь=$item")
    for id in $ids; do
      range=$("$run" --out "$work/probe" "${choose[@]}" --set "$id=999999999" "$command" 2>&1 >/dev/null |
              sed -n 's/.* is outside \([0-9]*\)[0-9.]*\.\.\([0-9]*\).*/\1|\2/p' | head -1 || true)
      if [ -n "$range" ]; then printf '%s|%s|%s\n' "$item" "$id" "$range"; fi
    done
  done
}

# One run of the sweep under callgrind, as "NAME RUN CHECK FLOOR EXIT REFUSAL": the instructions of
# the run that built (0 where none did), of the drawings' sheet checks in it (every `Drawing_…_Check`
# with all it calls: the sheet planned, the tables, numbers and letters laid out, the formats and
# ways tried) and the writing floor of what it saved; EXIT the run's status; REFUSAL the
# instructions of the run refused (0 where none was). A run refused naming a format is run again
# with every part's sheet on the largest format named (the entries that choose a part's sheet in
# `$work/jobs/NAME.sheets`, "@" for the format), its exit then written "6>FORMAT", or
# "6>FORMAT:STATUS" where that run did not build either; a refusal naming no format is a refusal
# alone, "6".
sweep_one() {
  local name=$1
  shift
  local dir="$work/sweep/$name"
  mkdir -p "$dir"
  local status=0
  valgrind --tool=callgrind --callgrind-out-file="$dir/run.cg" "$run" --out "$dir/out" "$@" >"$dir/stdout" 2>&1 || status=$?
  local format refusal=0
  format=$(grep -o 'не меньше A[0-5]' "$dir/stdout" | sed 's/.* //' | sort | head -1 || true)
  [ "$status" = 6 ] && refusal=$(sed -n 's/^summary: //p' "$dir/run.cg")
  if [ "$status" = 6 ] && [ -n "$format" ] && [ -f "$work/jobs/$name.sheets" ]; then
    local args=("$@") sheets
    eval "sheets=($(sed "s/@/$format/g" "$work/jobs/$name.sheets"))"
    rm -rf "$dir/out"
    status=0
    valgrind --tool=callgrind --callgrind-out-file="$dir/run.cg" "$run" --out "$dir/out" "${args[@]:0:${#args[@]}-1}" \
      "${sheets[@]}" "${args[-1]}" >"$dir/stdout" 2>&1 || status=$?
    if [ "$status" = 0 ]; then status="6>$format"; else status="6>$format:$status"; fi
  fi
  local total=0 check=0 floor=0
  if [ "$status" = 0 ] || [ "$status" = "6>$format" ]; then
    total=$(sed -n 's/^summary: //p' "$dir/run.cg")
    # A function's cost may be listed under several files (its inlined parts): its largest line.
    check=$(callgrind_annotate --inclusive=yes --threshold=100 "$dir/run.cg" 2>/dev/null |
            awk 'match($0, /:Drawing_[A-Za-z0-9_]*_Check\(/) {
                   name = substr($0, RSTART, RLENGTH); gsub(",", "", $1)
                   if ($1 + 0 > most[name]) most[name] = $1 + 0 }
                 END { for (n in most) sum += most[n]; print sum + 0 }')
    valgrind --tool=callgrind "--toggle-collect=writeFloor*" --callgrind-out-file="$dir/floor.cg" \
      "$build/bench/write_floor" "$dir/out" "$dir/scratch" >/dev/null 2>&1
    floor=$(sed -n 's/^summary: //p' "$dir/floor.cg")
  fi
  echo "$name ${total:-0} ${check:-0} ${floor:-0} $status ${refusal:-0}" >"$dir/result"
  [ -n "${KEEP:-}" ] || rm -rf "$dir/out" "$dir/scratch" "$dir"/*.cg
}

sweep() {
  local counts=(12 24 48 100 120 140 200 1000)
  local jobs=${JOBS:-3}
  local ticked=(--set "Модель=1" --set "Чертеж=1" --set "Контур DXF=1")
  mkdir -p "$work/sweep" "$work/jobs"
  valgrind --tool=callgrind --callgrind-out-file="$work/startup.cg" "$run" --list-commands >/dev/null 2>&1
  local startup
  startup=$(sed -n 's/^summary: //p' "$work/startup.cg")
  local rows=()
  for command in ${COMMANDS:-201 202 203 204 205 211 212 213 214 215 216 221 222 223 231 232 233 251 252 253 254 255 271 272 273 274}; do
    "$run" --list-controls "$command" >/dev/null 2>&1 || continue
    local found
    found=$(boxes_of "$command")
    # The entries that put every part's sheet on a format, "@": a fitting of several parts has a
    # sheet per part, chosen in "Текущая деталь" (its first item is the whole fitting).
    local listing sheets=()
    listing=$("$run" --list-controls "$command" 2>/dev/null)
    local parts
    parts=$(grep -A1 '| "Текущая деталь" |' <<<"$listing" | sed -n 's/^ *items: //p' | grep -o '"[^"]*"' | sed '1d; s/"//g' || true)
    if [ -n "$parts" ]; then
      while IFS= read -r part; do sheets+=(--set "Текущая деталь=$part" --set "Формат=@"); done <<<"$parts"
    else
      sheets=(--set "Формат=@")
    fi
    local variants=("$command")
    [ "$command" = 215 ] && variants+=("215-A3")
    for variant in "${variants[@]}"; do
      local sheet=()
      [ "$variant" = 215-A3 ] && sheet=(--set "375=A3")
      rows+=("$variant")
      printf '%q ' "${ticked[@]}" "${sheet[@]}" "$command" >"$work/jobs/$variant-defaults"
      printf '%q ' "${sheets[@]}" >"$work/jobs/$variant-defaults.sheets"
      for n in "${counts[@]}"; do
        printf '%q ' "${sheets[@]}" >"$work/jobs/$variant-$n.sheets"
        local args=("${ticked[@]}" "${sheet[@]}")
        while IFS='|' read -r item id low high; do
          [ -z "$id" ] && continue
          local value=$n
          ((value < low)) && value=$low
          ((value > high)) && value=$high
          [ -n "$item" ] && args+=(--set "Текущая деталь=$item")
          args+=(--set "$id=$value")
        done <<<"$found"
        printf '%q ' "${args[@]}" "$command" >"$work/jobs/$variant-$n"
      done
    done
  done
  export -f sweep_one
  export run build work
  (cd "$work/jobs" && ls | grep -v '\.sheets$') | xargs -P "$jobs" -I{} bash -c 'eval "sweep_one {} $(cat "$work/jobs/{}")"'
  printf 'start-up (--list-commands): %.1f M instructions\n\n' "$(echo "$startup / 1000000" | bc -l)"
  # The runs that built, in M; "refused" where the count built on no format.
  printf 'The runs that build:\n\n| command | defaults |'
  for n in "${counts[@]}"; do printf ' %s |' "$n"; done
  printf ' above the top built count | worst vs 2 start-ups + 2 floors | sheet check, most | exits |\n'
  printf '|---|---|'
  for n in "${counts[@]}"; do printf -- '---|'; done
  printf -- '---|---|---|---|\n'
  local refusals=()
  for variant in "${rows[@]}"; do
    for n in defaults "${counts[@]}"; do cat "$work/sweep/$variant-$n/result"; done >"$work/row"
    awk -v variant="$variant" -v startup="$startup" '
      { total[NR] = $2; status[NR] = $5
        if ($2 > 0) {
          top = NR
          r = $2 / (2 * startup + 2 * $4); if (r > worst) worst = r
          share = 100 * $3 / $2; if (share > most) most = share
        } }
      END {
        line = "| " variant " |"; above = 0; exits = ""
        for (i = 1; i <= NR; i++) {
          line = line (total[i] > 0 ? sprintf(" %.1f |", total[i] / 1e6) : " refused |")
          if (i > 1 && i < top && total[i] > 1.001 * total[top]) above++
          if (status[i] != "0") exits = exits " " status[i] "@" i
        }
        printf "%s %d | %s | %.1f %% | %s |\n", line, above, (worst > 0 ? sprintf("%.2f", worst) : "none"),
               most, (exits == "" ? "all 0" : exits)
      }' "$work/row"
    # The refusals of the row: each refused run in M, against the start-up.
    local refused
    refused=$(awk -v variant="$variant" -v startup="$startup" '
      { cell[NR] = $6 > 0 ? sprintf(" %.1f |", $6 / 1e6) : " |"
        if ($6 > 0) { any = 1; r = $6 / startup; if (r > worst) worst = r } }
      END {
        if (!any) exit
        line = "| " variant " |"
        for (i = 1; i <= NR; i++) line = line cell[i]
        printf "%s %.2f |\n", line, worst
      }' "$work/row")
    [ -n "$refused" ] && refusals+=("$refused")
  done
  printf '\nThe refusals (the run refused, whether or not it names a format), in M:\n\n| command | defaults |'
  for n in "${counts[@]}"; do printf ' %s |' "$n"; done
  printf ' worst vs start-up |\n|---|---|'
  for n in "${counts[@]}"; do printf -- '---|'; done
  printf -- '---|\n'
  if [ ${#refusals[@]} -gt 0 ]; then printf '%s\n' "${refusals[@]}"; fi
}

if [ "$repeats" = sweep ]; then
  sweep
  exit 0
fi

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
