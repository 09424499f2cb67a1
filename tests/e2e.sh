#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end run of the real program on an X server (run it under xvfb-run): the splash hands
# over, the chooser is used by typing, Preview writes the file and starts the (fake) browser,
# Generate Code and Select All put the listing in X11's PRIMARY, Ctrl+C and Copy on the
# CLIPBOARD, and closing the main window ends the program with exit status 0.
#   e2e.sh PROGRAM XCLOSE GOLDEN_FOLDER
# The program runs from a copy in a folder of its own; with E2E_IN_PLACE=1 it runs where it is
# (an installed launcher, say), and its preview file is looked for beside the real executable,
# or in E2E_PREVIEW_FOLDER where that is set. The preview file is the program's own
# (preview-<mark>.html), and goes when the program ends.
set -euo pipefail
program=$1 xclose=$2 golden=$3

work=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/bin"
if [ "${E2E_IN_PLACE:-}" = 1 ]; then
  launcher=$(command -v "$program")
  app=$(dirname "$(readlink -f "$launcher")")
else
  app="$work/app"
  mkdir -p "$app/images"
  # The program with its windows' module, which it finds beside itself.
  cp "$program" "$(dirname "$program")/snippetron-ii-windows.so" "$app/"
  launcher="$app/SnippetronII"
fi
previews=${E2E_PREVIEW_FOLDER:-$app}
cat > "$work/bin/iexplore.exe" <<'SH'
#!/bin/sh
{ for a in "$@"; do printf '%s\n' "$a"; done; echo --; } >> "$FAKE_BROWSER_LOG"
SH
chmod +x "$work/bin/iexplore.exe"
export PATH="$work/bin:$PATH" FAKE_BROWSER_LOG="$work/browser.log"

# Waits up to ten seconds for a command to succeed.
wait_for() {
  local what=$1; shift
  for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "timed out waiting for $what"
}

source "$(dirname "$0")/xwindows.sh"

"$launcher" &
pid=$!

wait_for "the splash window" visible_window "Vantrel - Snippetron II" 397x126
visible_window "Vantrel - Snippetron II" 386x290 && fail "the main window came before the splash"
wait_for "the main window" visible_window "Vantrel - Snippetron II" 386x290
main=$(visible_window "Vantrel - Snippetron II" 386x290)
visible_window "Vantrel - Snippetron II" 397x126 && fail "the splash window stayed"
echo "splash handed over"
# The window's WM_CLASS names the desktop entry, so that docks match the two.
if [ -n "${EXPECTED_WM_CLASS:-}" ]; then
  xdotool search --class "^${EXPECTED_WM_CLASS//./\\.}\$" | grep -qx "$main" ||
    fail "the main window's WM_CLASS is not $EXPECTED_WM_CLASS"
  echo "WM_CLASS: $EXPECTED_WM_CLASS"
fi

# The window's icon reaches the window manager at every size it is drawn at, not one scaled (Qt
# leaves out the 256 pixel one on X11, whose requests it would not fit).
sizes=$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
for side in 32 64 96 128; do
  grep -qF "Icon ($side x $side)" <<<"$sizes" || fail "_NET_WM_ICON has no $side x $side image: $sizes"
done
echo "_NET_WM_ICON: $sizes"

# Choose Marquee by typing into the chooser, then Preview it.
click "$main" 300 18
xdotool key --window "$main" ctrl+a
xdotool type --window "$main" --delay 50 mar
sleep 0.3
click "$main" 64 260
wait_for "the browser" grep -qx -- -- "$work/browser.log"
preview=$(sed -n 2p "$work/browser.log")
case "$preview" in
  "$previews"/preview-*.html) ;;
  *) fail "the preview is not the program's own file in $previews: $preview" ;;
esac
cmp "$preview" "$golden/marquee.html" || fail "the preview file differs"
[ "$(cat "$work/browser.log")" = "$(printf -- '-new\n%s\n--' "$preview")" ] ||
  fail "the browser got: $(cat "$work/browser.log")"
echo "preview written and browser started"

# Generate Code, then Select All and Copy in the Source Code window.
click "$main" 320 260
wait_for "the Source Code window" visible_window "Source Code" 514x412
source=$(visible_window "Source Code" 514x412)
click "$source" 104 392
# The selection is X11's PRIMARY at once, and Ctrl+C copies it; each is made when xclip asks.
xclip -o -selection primary > "$work/primary.txt"
cmp "$work/primary.txt" "$golden/marquee.html" || fail "the X11 selection differs from the listing"
printf 'earlier' | xclip -selection clipboard
xdotool key --window "$source" ctrl+c
wait_for "Ctrl+C's copy" sh -c '[ "$(xclip -o -selection clipboard)" != earlier ]'
xclip -o -selection clipboard > "$work/ctrl-c.txt"
cmp "$work/ctrl-c.txt" "$golden/marquee.html" || fail "Ctrl+C's copy differs from the listing"
click "$source" 208 392
xclip -o -selection clipboard > "$work/clipboard.txt"
cmp "$work/clipboard.txt" "$golden/marquee.html" || fail "the clipboard differs from the listing"
echo "listing selected (PRIMARY), copied with Ctrl+C and with Copy"

# Closing the main window ends the program, although the Source Code window is open.
"$xclose" "$main"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program is still running"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status"
[ ! -e "$preview" ] || fail "the preview file is left after the program ended"
echo "closed with exit status 0, its preview file removed"
echo "1 passed, 0 failed"
