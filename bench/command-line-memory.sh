#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory (maximum resident set size) of the command line generating Random Page from a list
# of 10^7 addresses (410 MB): read from a file (with LF and with CR LF line ends) and from
# standard input, printed and written with --output; each against the list's size, and each
# listing checked (its number of lines, its last entry). Before the list was read a part at a
# time and the listing written as it was generated, the peak was 4.87 times the list.
#   command-line-memory.sh PROGRAM [ADDRESSES]
set -euo pipefail
program=$1 count=${2:-10000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$count" 'BEGIN { for (i = 1; i <= n; i++) printf "https://www.example.com/page%07d.html\n", i }' \
  > "$work/list.txt"
sed 's/$/\r/' "$work/list.txt" > "$work/list-crlf.txt"
echo "the list: $count addresses, $(stat -c %s "$work/list.txt") bytes"

# WHAT SCRIPT: runs the script (sh -c, which execs the program, so that its own peak is measured)
# with the program, the list and the listing's path as $0, $1 and $2.
measure() {
  local what=$1 script=$2 list_file=$3
  rm -f "$work/listing"
  /usr/bin/time -f '%M %e' -o "$work/measured" \
    sh -c "$script" "$program" "$list_file" "$work/listing"
  local lines last
  lines=$(wc -l < "$work/listing")
  last=$(grep -a -m 1 "^page\[$((count - 1))\]=" "$work/listing" | tr -d '\r')
  [ "$lines" -eq $((count + 27)) ] || { echo "$what: the listing has $lines lines" >&2; exit 1; }
  [ -n "$last" ] || { echo "$what: the listing lacks its last entry" >&2; exit 1; }
  read -r kb seconds < "$work/measured"
  awk -v what="$what" -v kb="$kb" -v s="$seconds" -v list="$(stat -c %s "$list_file")" \
    'BEGIN { printf "%-44s %5.0f MiB, %.2f times the list (%s s)\n", what, kb / 1024, kb * 1024 / list, s }'
}

measure "from a file, printed" 'exec "$0" --generate random --set addresses=@"$1" > "$2"' \
  "$work/list.txt"
measure "from a file with CR LF, printed" \
  'exec "$0" --generate random --set addresses=@"$1" > "$2"' "$work/list-crlf.txt"
measure "from standard input, printed" \
  'exec "$0" --generate random --set addresses=@- < "$1" > "$2"' "$work/list.txt"
measure "from a file, written with --output" \
  'exec "$0" --generate random --set addresses=@"$1" --output "$2"' "$work/list.txt"
