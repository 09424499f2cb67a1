#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# The per-user install, as `./build.sh install` makes it: a plain install, which holds no
# uninstaller, then the per-user component with the uninstaller, into a fresh prefix whose path
# holds blanks; validates the
# desktop entry, runs the installed program through its launcher on PATH (its preview in the
# user's cache folder, never in the prefix) under an X server, and uninstalls it without a trace:
# no file, no folder it made and no cache.
#   install.sh BUILD_DIR XCLOSE GOLDEN_FOLDER E2E_SCRIPT
set -euo pipefail
build=$1 xclose=$2 golden=$3 e2e=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/home of a user/.local"
# Under a umask that leaves group write, as users with a private group have it: the files are
# 0644 (0755 the programs) and the folders 0755 all the same.
(umask 002 && cmake --install "$build" --prefix "$prefix" >/dev/null)
folder="$prefix/lib/snippetron-ii"
[ ! -e "$folder/uninstall.sh" ] && [ ! -e "$folder/installed-files" ] ||
  fail "a plain install brought the per-user uninstaller: $(ls "$folder")"
(umask 002 && cmake --install "$build" --prefix "$prefix" --component per-user >/dev/null)
[ -x "$folder/uninstall.sh" ] && [ -s "$folder/installed-files" ] ||
  fail "the per-user component brought no uninstaller and list: $(ls "$folder")"
odd=$(find "$prefix" ! -type l ! -perm 0644 ! -perm 0755 -printf '%m %p\n')
[ -z "$odd" ] || fail "installed with other modes than 0644 and 0755: $odd"

program="$folder/SnippetronII"
[ -x "$program" ] || fail "no program in $program"
[ -f "$folder/snippetron-ii-windows.so" ] || fail "no windows' module beside the program"
for day in sunday monday tuesday wednesday thursday friday saturday; do
  [ -s "$prefix/share/snippetron-ii/images/$day.jpg" ] || fail "no $day.jpg"
done
[ "$(readlink -f "$prefix/bin/snippetron-ii")" = "$(readlink -f "$program")" ] ||
  fail "the launcher does not lead to the program"
[ -s "$prefix/share/icons/hicolor/scalable/apps/snippetron-ii.svg" ] || fail "no scalable icon"
for size in 32 48 64 96 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/snippetron-ii.png" ] ||
    fail "no icon of $size pixels"
done
[ -s "$prefix/share/man/man1/snippetron-ii.1.gz" ] || fail "no man page"
[ -s "$prefix/share/bash-completion/completions/snippetron-ii" ] || fail "no bash completion"
entry=$(echo "$prefix"/share/applications/*.desktop)
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qxF "Exec=\"$prefix/bin/snippetron-ii\"" "$entry" ||
  fail "the desktop entry starts $(grep ^Exec "$entry")"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$wm_class" = SnippetronII ] || fail "the desktop entry's StartupWMClass is $wm_class"
echo "installed and validated"

command -v update-desktop-database >/dev/null && update-desktop-database "$prefix/share/applications"
cache="$XDG_CACHE_HOME/snippetron-ii"
PATH="$prefix/bin:$PATH" E2E_IN_PLACE=1 E2E_PREVIEW_FOLDER="$cache" EXPECTED_WM_CLASS=$wm_class \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$e2e" snippetron-ii "$xclose" "$golden" ||
  fail "the installed program did not work"
# The run found its preview in the cache folder, and it went with the program.
[ -d "$cache" ] || fail "no preview cache folder"
written=$(find "$prefix" -newer "$entry" -type f -name 'preview*')
[ -z "$written" ] || fail "the installed program wrote into its prefix: $written"

"$folder/uninstall.sh" >/dev/null
left=$(find "$prefix" -mindepth 1)
[ -z "$left" ] || fail "left after uninstall: $left"
[ ! -e "$cache" ] || fail "the preview cache is left after uninstall"
echo "uninstalled"
echo "1 passed, 0 failed"
