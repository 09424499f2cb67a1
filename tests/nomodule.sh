#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# A program without its windows' module beside it (copied on its own, say) says why, in one line
# on standard error and in an error box, and ends with status 1 once the box is closed; the
# splash is shown meanwhile. Run on an X server.
#   nomodule.sh PROGRAM XCLOSE
set -uo pipefail
program=$1 xclose=$2
folder=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp "$program" "$folder/SnippetronII"
"$folder/SnippetronII" 2>"$folder/errors" &
pid=$!

# The error box is the program's window of its title that is not the splash (397 x 126).
box=
for _ in $(seq 300); do
  for id in $(xdotool search --onlyvisible --name '^Vantrel - Snippetron II$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "${WIDTH}x${HEIGHT}" != 397x126 ] && box=$id
  done
  [ -n "$box" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$box" ] || fail "no error box; standard error: $(cat "$folder/errors")"

expected="SnippetronII: The program's windows could not be loaded: $folder/snippetron-ii-windows.so:"
expected+=" cannot open shared object file: No such file or directory"
grep -qxF "$expected" "$folder/errors" ||
  fail "standard error: $(cat "$folder/errors") (expected: $expected)"

"$xclose" "$box"
wait "$pid"
status=$?
pid=
[ "$status" -eq 1 ] || fail "status $status after the box was closed (expected 1)"
echo "ok: the missing module is reported and the program ends with status 1"
