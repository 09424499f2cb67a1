#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory (maximum resident set size) of a session of the real program that pastes 10^6
# addresses into Random Page's list, generates the snippet, selects it all and copies it (the
# copy is read back through xclip), against an idle session that starts and closes. Prints the
# difference against the listing's bytes. Run it under xvfb-run.
#   big-session.sh PROGRAM XCLOSE [ADDRESSES]
set -euo pipefail
program=$1 xclose=$2 count=${3:-1000000}
work=$(mktemp -d)
clipboard=
trap '[ -n "$clipboard" ] && kill "$clipboard" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/app/images"
cp "$program" "$work/app/SnippetronII"

source "$(dirname "$0")/../tests/xwindows.sh"
wait_window() {
  for _ in $(seq 1200); do visible_window "$@" && return 0; sleep 0.05; done
  echo "no window $*" >&2; exit 1
}
# Waits until the command's output reaches the size, for up to ten minutes.
wait_size() {
  local size=$1; shift
  for _ in $(seq 1200); do
    [ "$("$@" 2>/dev/null | wc -c)" -ge "$size" ] && return 0
    sleep 0.5
  done
  echo "timed out waiting for $size bytes from $*" >&2; exit 1
}

session() {  # KIND: idle or big
  /usr/bin/time -f %M -o "$work/$1.kb" "$work/app/SnippetronII" &
  local pid=$!
  sleep 3  # past the splash
  local main
  main=$(wait_window "Vantrel - Snippetron II" 386x290)
  if [ "$1" = big ]; then
    click "$main" 300 18
    xdotool key --window "$main" ctrl+a
    xdotool type --window "$main" --delay 10 "Random Page"
    sleep 0.3
    click "$main" 100 170                  # into the address list
    xdotool key --window "$main" ctrl+a ctrl+v
    click "$main" 320 260                  # Generate Code
    local source
    source=$(wait_window "Source Code" 514x412)
    click "$source" 104 392                # Select All
    click "$source" 208 392                # Copy
    wait_size "$(wc -c < "$work/addresses.txt")" xclip -o -selection clipboard
    xclip -o -selection clipboard | wc -c > "$work/listing.bytes"
    "$xclose" "$source"
  fi
  "$xclose" "$main"
  wait "$pid"
}

seq -f "https://www.example.com/pages/%07g/index.html" 0 $((count - 1)) > "$work/addresses.txt"
xclip -selection clipboard -i -quiet "$work/addresses.txt" 2>/dev/null &
clipboard=$!
session big
kill "$clipboard" 2>/dev/null || true
clipboard=
session idle

big=$(cat "$work/big.kb") idle=$(cat "$work/idle.kb")
listing=$(( ($(cat "$work/listing.bytes") + 1023) / 1024 ))
printf 'peak memory, %d addresses: session %d MiB, idle session %d MiB, growth %d MiB for a listing of about %d MiB: %s times the listing\n' \
  "$count" $((big / 1024)) $((idle / 1024)) $(((big - idle) / 1024)) $((listing / 1024)) \
  "$(echo "scale=2; ($big - $idle) / $listing" | bc)"
