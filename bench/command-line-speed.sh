#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Random Page from the command line at 10^6 addresses, written with --output (a careful save),
# against the yardstick: atomic_save, which saves the same bytes, already in memory, the same
# careful way (a temporary file, written, flushed to the disk, renamed, the folder flushed). The
# program's time is that of the whole run, exec to exit, less that of a run with a list of one
# address (start-up and the command line's own work). Rounds interleave the three runs; prints
# the minimum and the median of each, and their ratios (goal: 1.5).
#   command-line-speed.sh PROGRAM ATOMIC_SAVE [ROUNDS] [ADDRESSES]
set -euo pipefail
program=$1 atomic=$2 rounds=${3:-9} count=${4:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seq -f "https://www.example.com/pages/%07g/index.html" 0 $((count - 1)) > "$work/list.txt"
head -n 1 "$work/list.txt" > "$work/one.txt"

# Milliseconds of one run of the program.
run_ms() {
  local start=$EPOCHREALTIME
  "$program" --generate random --set addresses=@"$1" --output "$2"
  local end=$EPOCHREALTIME
  echo "(${end/./} - ${start/./}) / 1000" | bc -l
}
"$program" --generate random --set addresses=@"$work/list.txt" --output "$work/listing.html"
cp "$work/listing.html" "$work/bytes.html"
for _ in $(seq "$rounds"); do
  big=$(run_ms "$work/list.txt" "$work/listing.html")
  small=$(run_ms "$work/one.txt" "$work/small.html")
  save=$("$atomic" "$work/bytes.html" "$work/saved.html")
  echo "$big $small $save"
done > "$work/rounds"
cmp -s "$work/listing.html" "$work/bytes.html" || { echo "the listing changed between runs" >&2; exit 1; }
awk -v count="$count" -v mb="$(stat -c %s "$work/bytes.html")" '
  { ours[NR] = $1 - $2; save[NR] = $3; ratio[NR] = ($1 - $2) / $3 }
  function sort(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
  }
  END {
    n = NR; sort(ours, n); sort(save, n); sort(ratio, n); m = int((n + 1) / 2)
    printf "Random Page from the command line, %d addresses (%.1f MB), %d rounds:\n", count, mb / 1e6, n
    printf "  program, less a run with one address: min %.1f ms, median %.1f ms\n", ours[1], ours[m]
    printf "  atomic_save of the same bytes:        min %.1f ms, median %.1f ms\n", save[1], save[m]
    printf "  ratio: of the minima %.2f, of the medians %.2f, median of the rounds %.2f (goal: 1.5)\n",
           ours[1] / save[1], ours[m] / save[m], ratio[m]
  }' "$work/rounds"
