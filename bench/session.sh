#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory (maximum resident set size) of a whole session of the real program on an X server:
# start, the splash, every script chosen by typing its title and generated, a preview, and
# closing the main window; beside it the minimal Qt window, started and closed. Run it under
# xvfb-run.
#   session.sh PROGRAM MINIMAL_WINDOW XCLOSE
set -euo pipefail
program=$1 minimal=$2 xclose=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app/images" "$work/bin"
# The program with its windows' module, which it finds beside itself.
cp "$program" "$(dirname "$program")/snippetron-ii-windows.so" "$work/app/"
# A browser that keeps a copy of what it is to show, and ends at once.
printf '#!/bin/sh\ncat "$2" > "%s/previewed.html"\n' "$work" > "$work/bin/iexplore.exe"
chmod +x "$work/bin/iexplore.exe"
export PATH="$work/bin:$PATH"

source "$(dirname "$0")/../tests/xwindows.sh"
CLICK_PAUSE=0.1
wait_window() {
  for _ in $(seq 200); do visible_window "$@" && return 0; sleep 0.05; done
  echo "no window $*" >&2; exit 1
}

/usr/bin/time -f %M -o "$work/program.kb" "$work/app/SnippetronII" &
main=$(wait_window "Vantrel - Snippetron II" 386x290)
sleep 3  # past the splash
main=$(wait_window "Vantrel - Snippetron II" 386x290)
titles=("Dynamic Title Bar" "Week Day Image" "Date and Time Stamp" "No Right Click"
        "Expanding Window" "Random Page" "Browser Information" "Referrer" "Write and Slide"
        "Confirm Entry" "Welcome Cookie" "Marquee")
for title in "${titles[@]}"; do
  click "$main" 300 18
  xdotool key --window "$main" ctrl+a
  xdotool type --window "$main" --delay 10 "$title"
  click "$main" 320 260                      # Generate Code
  source=$(wait_window "Source Code" 514x412)
  "$xclose" "$source"                        # hides it again, so the main window is in reach
  sleep 0.1
done
click "$main" 64 260                         # Preview the Marquee
sleep 0.5
"$xclose" "$main"
wait
grep -q "MARQUEE SCROLL" "$work/previewed.html" || { echo "the session did not preview" >&2; exit 1; }

/usr/bin/time -f %M -o "$work/minimal.kb" "$minimal" &
window=$(wait_window "Minimal Qt window" 397x126)
sleep 0.5
"$xclose" "$window"
wait

program_kb=$(cat "$work/program.kb") minimal_kb=$(cat "$work/minimal.kb")
printf 'peak memory: session %d KiB, minimal Qt window %d KiB, ratio %s\n' \
  "$program_kb" "$minimal_kb" "$(echo "scale=2; $program_kb / $minimal_kb" | bc)"
