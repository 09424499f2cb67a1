#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a desktop the program says so in one line on standard error and exits with status 1:
# with no display named at all, and with one that cannot be opened. --help and --version answer
# all the same, since they open no window; an unknown option is refused as a wrong command line.
#   nodisplay.sh PROGRAM
set -uo pipefail
program=$1
name=$(basename "$program")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# check STATUS EXPECTED_STDERR [VAR=value...] -- [ARGUMENT...]
check() {
  local status=$1 expected=$2; shift 2
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  local errors got
  errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" \
    "$program" "$@" 2>&1 >/dev/null)
  got=$?
  if [ "$got" -eq "$status" ] && [ "$errors" = "$expected" ]; then
    echo "ok: ${*:-no arguments} ${settings[*]}: status $got"
  else
    fail "${*:-no arguments} ${settings[*]}: status $got, standard error: $errors" \
      "(expected status $status and: $expected)"
  fi
}
check 1 "$name: needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set" --
check 1 "$name: needs a graphical desktop: could not connect to the X display :4242" DISPLAY=:4242 --
# A Wayland display that does not answer, alone and beside an X display that does not either:
# one line that names them, whether Qt's Wayland support is installed or not.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
wayland="$name: needs a graphical desktop: could not connect to the Wayland display wayland-42"
if [ -e "$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)/platforms/libqwayland-generic.so" ]; then
  missing=""
else
  missing=" (Qt's Wayland support, qt6-wayland, is not installed)"
fi
check 1 "$wayland$missing" WAYLAND_DISPLAY=wayland-42 XDG_RUNTIME_DIR="$runtime" --
check 1 "$wayland$missing or the X display :4242" WAYLAND_DISPLAY=wayland-42 \
  XDG_RUNTIME_DIR="$runtime" DISPLAY=:4242 --
# Where the platform is chosen, Qt's own reason.
check 1 "$name: needs a graphical desktop: could not connect to display :4242" \
  QT_QPA_PLATFORM=xcb DISPLAY=:4242 --
check 2 "snippetron-ii: Unknown option 'colour'.
Try 'snippetron-ii --help' for more information." -- --colour
check 0 "" -- --help
check 0 "" -- --help-all
check 0 "" -- --version

# Every option of Qt's, with its value where it takes one, then --version: the version, status 0.
for option in "-platform offscreen" "-platformpluginpath /nowhere" "-platformtheme none" \
  "-plugin none" "-qwindowgeometry 100x100" "-qwindowicon icon.png" "-qwindowtitle Title" \
  "-title Title" "-session id" "-display :4242" "-geometry 100x100" "-visual 33" \
  "-style Fusion" "-stylesheet style.qss" "-name snippets" "-reverse" "-widgetcount" "-nograb" \
  "-dograb" "-sync" "-testability" "--platform offscreen" "-style=Fusion"; do
  # shellcheck disable=SC2086  # the option and its value are two words
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" $option --version 2>&1)
  status=$?
  [ "$status" -eq 0 ] && [[ "$answer" =~ ^snippetron-ii\ [0-9] ]] ||
    fail "$option --version: status $status, printed: $answer"
done

version=$(env -u DISPLAY "$program" --version)
[[ "$(head -n 1 <<<"$version")" =~ ^snippetron-ii\ [0-9]+(\.[0-9]+)+$ ]] ||
  fail "--version printed: $version"
grep -qF "License GPL-3.0-or-later" <<<"$version" || fail "--version names no licence: $version"
help=$(env -u DISPLAY "$program" -h)
for option in "-h, --help" "-v, --version"; do
  grep -qF -- "$option" <<<"$help" || fail "--help does not name $option: $help"
done
exit "$failures"
