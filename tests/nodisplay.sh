#!/usr/bin/env bash
# Without a desktop the program says so in one line on standard error and exits with status 1:
# with no display named at all, and with one that cannot be opened.
#   nodisplay.sh PROGRAM
set -uo pipefail
program=$1
failures=0
check() {
  local expected=$1; shift
  local errors status
  errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -eq 1 ] && [ "$errors" = "$expected" ]; then
    echo "ok: $expected"
  else
    echo "FAIL: status $status, standard error: $errors (expected: $expected)"
    failures=$((failures + 1))
  fi
}
name=$(basename "$program")
check "$name: needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set"
check "$name: needs a graphical desktop: could not connect to display :4242" DISPLAY=:4242
exit "$failures"
