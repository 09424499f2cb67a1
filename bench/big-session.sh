#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory (maximum resident set size) of a session of the real program that pastes 10^6
# addresses into Random Page's list, generates the snippet, selects it all and copies it (the
# copy is read back through xclip once the program serves the clipboard, and checked to be the
# listing: its first and last lines and its number of lines), then resizes the Source Code
# window, against an idle session that starts and closes. Prints the difference against the
# listing's bytes, and how long the resize took to be answered. A third session only pastes the
# addresses: what the program holds once the paste is done (the address list, which the session
# must keep) is told apart from the rest. Run it under xvfb-run.
#   big-session.sh PROGRAM XCLOSE [ADDRESSES]
set -euo pipefail
program=$1 xclose=$2 count=${3:-1000000}
work=$(mktemp -d)
clipboard=
trap '[ -n "$clipboard" ] && kill "$clipboard" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/app/images"
# The program with its windows' module, which it finds beside itself.
cp "$program" "$(dirname "$program")/snippetron-ii-windows.so" "$work/app/"

source "$(dirname "$0")/../tests/xwindows.sh"
wait_window() {
  for _ in $(seq 1200); do visible_window "$@" && return 0; sleep 0.05; done
  echo "no window $*" >&2; exit 1
}
# Waits until the clipboard's text begins with the text, for up to ten minutes: until the program,
# not the xclip that offered the addresses, serves it.
wait_clipboard() {
  for _ in $(seq 1200); do
    [ "$(xclip -o -selection clipboard 2>/dev/null | head -c ${#1})" = "$1" ] && return 0
    sleep 0.5
  done
  echo "timed out waiting for the clipboard to begin with $1" >&2; exit 1
}
first_line='<!-- ONE STEP TO INSTALL RANDOM PAGE:'
# Milliseconds from asking for a new size of the window until the program answers again: it
# serves the clipboard's list of types from its event loop, so the answer comes only once it has
# laid out the window for the new size.
resize_ms() {
  local start end
  start=$(date +%s%N)
  xdotool windowsize --sync "$1" "$2" "$3"
  xclip -o -selection clipboard -t TARGETS >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

# The copied text is the listing: its first and last lines, and the 27 lines around the addresses.
check_listing() {
  local lines
  [ "$(head -n 1 "$1" | tr -d '\r')" = "$first_line" ] || { echo "the copy begins otherwise" >&2; exit 1; }
  [ "$(tail -n 1 "$1" | tr -d '\r')" = "</HEAD>" ] || { echo "the copy ends otherwise" >&2; exit 1; }
  lines=$(wc -l < "$1")
  [ "$lines" -eq $((count + 27)) ] || { echo "the copy has $lines lines" >&2; exit 1; }
}

# The resident size in KiB of the program that /usr/bin/time, PID, runs, once it no longer
# changes by more than 1 MiB in a second (the paste is done, what it needed for a moment freed).
held_after_paste() {
  local program before=0 now
  program=$(pgrep -P "$1")
  for _ in $(seq 120); do
    sleep 1
    now=$(awk '/^VmRSS:/ { print $2 }' "/proc/$program/status")
    [ $((now - before)) -lt 1024 ] && [ $((before - now)) -lt 1024 ] && break
    before=$now
  done
  echo "$now"
}

session() {  # KIND: idle, paste or big
  /usr/bin/time -f %M -o "$work/$1.kb" "$work/app/SnippetronII" &
  local pid=$!
  sleep 3  # past the splash
  local main
  main=$(wait_window "Vantrel - Snippetron II" 386x290)
  if [ "$1" != idle ]; then
    click "$main" 300 18
    xdotool key --window "$main" ctrl+a
    xdotool type --window "$main" --delay 10 "Random Page"
    sleep 0.3
    click "$main" 100 170                  # into the address list
    xdotool key --window "$main" ctrl+a ctrl+v
  fi
  if [ "$1" = paste ]; then held_after_paste "$pid" > "$work/held.kb"; fi
  if [ "$1" = big ]; then
    click "$main" 320 260                  # Generate Code
    local source
    source=$(wait_window "Source Code" 514x412)
    click "$source" 104 392                # Select All
    click "$source" 208 392                # Copy
    wait_clipboard "$first_line"
    xclip -o -selection clipboard > "$work/listing.txt"
    check_listing "$work/listing.txt"
    wc -c < "$work/listing.txt" > "$work/listing.bytes"
    rm "$work/listing.txt"
    { resize_ms "$source" 800 600; resize_ms "$source" 514 412; } > "$work/resize.ms"
    "$xclose" "$source"
  fi
  "$xclose" "$main"
  wait "$pid"
}

seq -f "https://www.example.com/pages/%07g/index.html" 0 $((count - 1)) > "$work/addresses.txt"
xclip -selection clipboard -i -quiet "$work/addresses.txt" 2>/dev/null &
clipboard=$!
session paste
session big
kill "$clipboard" 2>/dev/null || true
clipboard=
session idle

big=$(cat "$work/big.kb") idle=$(cat "$work/idle.kb") pasted=$(cat "$work/held.kb")
listing=$(( ($(cat "$work/listing.bytes") + 1023) / 1024 ))
printf 'peak memory, %d addresses: session %d MiB, idle session %d MiB, growth %d MiB for a listing of about %d MiB: %s times the listing (goal: 3)\n' \
  "$count" $((big / 1024)) $((idle / 1024)) $(((big - idle) / 1024)) $((listing / 1024)) \
  "$(echo "scale=2; ($big - $idle) / $listing" | bc)"
printf 'of it, held for the pasted addresses once pasted (a session that only pastes them): %d MiB, %s times the listing; the rest: %d MiB, %s times the listing (goal: 3)\n' \
  $(((pasted - idle) / 1024)) "$(echo "scale=2; ($pasted - $idle) / $listing" | bc)" \
  $(((big - pasted) / 1024)) "$(echo "scale=2; ($big - $pasted) / $listing" | bc)"
printf 'resizing the Source Code window with that listing: answered in %s ms (larger, then back; goal: 50)\n' \
  "$(paste -sd, "$work/resize.ms")"
