#!/usr/bin/env bash
# Start-up and memory of the real program, offscreen, beside their targets:
#   start-up: from the process start to its first frame drawn and the program gone (a script
#             of one picture and quit), the best of five runs; target under 150 ms;
#   memory:   the peak resident size of a whole scripted run (the tutorial played through by
#             tests/app/scripts/tutorial_walkthrough.txt, or the script given); target under 80 MB.
# Usage: scripts/measure_run.sh [SCRIPT]   (after building build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/release/app/gridblade
script=${1:-tests/app/scripts/tutorial_walkthrough.txt}
[[ -x $program ]] || { echo "build first: $program is missing" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'shot first\nquit\n' > "$work/first_frame.txt"
export GRIDBLADE_DATA_DIR=$work/data   # a fresh store, never the player's own

best=""
for _ in 1 2 3 4 5; do
  rm -rf "$work/data" "$work/shots"
  start=$(date +%s%N)
  "$program" --offscreen "$work/shots" --script "$work/first_frame.txt" >/dev/null 2>&1
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  [[ -z $best || $ms -lt $best ]] && best=$ms
done
[[ -f $work/shots/first.png ]] || echo "warning: no first picture was written" >&2

rm -rf "$work/data" "$work/shots"
/usr/bin/time -v "$program" --offscreen "$work/shots" --script "$script" >/dev/null 2>"$work/time.txt" ||
  echo "warning: the scripted run failed (see its output)" >&2
peak_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")

printf '%-46s %10s %10s\n' "measure" "result" "target"
printf '%-46s %7s ms %7s ms\n' "start-up to the first frame" "$best" "150"
printf '%-46s %7s MB %7s MB\n' "peak memory of $(basename "$script")" "$(( peak_kb / 1024 ))" "80"
