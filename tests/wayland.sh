#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland desktop with no X server at all, Debian's weston run headless: both the
# splash and the main window are shown there (each a toplevel with a buffer attached), each with
# the desktop entry's id as its app id, which docks match. What the program asks of the
# compositor is read from Wayland's own protocol log (WAYLAND_DEBUG=client).
#   wayland.sh PROGRAM APP_ID
set -uo pipefail
program=$1 app_id=$2
fail() { echo "FAIL: $*"; exit 1; }
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
compositor= client=
cleanup() {
  [ -n "$client" ] && kill "$client" 2>/dev/null
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=wayland-snippetron --idle-time=0 \
  >"$runtime/weston.log" 2>&1 &
compositor=$!
wait_for() {
  local what=$1; shift
  for _ in $(seq 200); do "$@" && return 0; sleep 0.1; done
  cat "$runtime/weston.log"
  fail "timed out waiting for $what"
}
wait_for "weston's socket" test -S "$runtime/wayland-snippetron"

env -u DISPLAY WAYLAND_DISPLAY=wayland-snippetron QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  "$program" 2>"$runtime/client.log" &
client=$!
count() { grep -c "$1" "$runtime/client.log"; }
shown() { [ "$(count "set_app_id(\"$app_id\")")" -ge 2 ] && [ "$(count 'wl_surface@[0-9]*\.attach')" -ge 2 ]; }
wait_for "the splash and the main window" shown
kill -0 "$client" 2>/dev/null || fail "the program ended on Wayland"
echo "two toplevels shown with app id $app_id"
echo "1 passed, 0 failed"
