#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: builds it with CPack, checks it with lintian (no error), appstreamcli and
# desktop-file-validate, installs it with dpkg, runs the installed program from PATH under an X
# server as a user who cannot write its folder and as root (each preview lands in that user's cache
# folder, never under /usr, and the fake browser gets it), and removes it again without a file
# left behind.
# Installing needs root; elsewhere, or where the package is installed already, it is skipped.
#   package.sh BUILD_DIR XCLOSE GOLDEN_FOLDER E2E_SCRIPT
set -euo pipefail
build=$1 xclose=$2 golden=$3 e2e=$4
package=snippetron-ii
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing a package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
  echo "SKIP: $package is installed on this machine already; it is left alone"
  exit 77
fi
id -u nobody >/dev/null 2>&1 || { echo "SKIP: no user nobody to run it as"; exit 77; }

work=$(mktemp -d)
chmod 755 "$work"
installed=
cleanup() {
  [ -n "$installed" ] && dpkg -r "$package" >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
debs=("$work/out/${package}"_*_"$(dpkg --print-architecture)".deb)
[ -f "${debs[0]}" ] || fail "no package built in $work/out"
deb=${debs[0]}
echo "built $(basename "$deb")"

lintian --fail-on error "$deb" 2>/dev/null ||
  fail "lintian found errors"
echo "lintian: no error"

dpkg-deb -x "$deb" "$work/tree"
appstreamcli validate --no-net "$work"/tree/usr/share/metainfo/*.metainfo.xml >/dev/null ||
  fail "the AppStream metainfo is not valid"
desktop-file-validate "$work"/tree/usr/share/applications/*.desktop ||
  fail "the desktop entry is not valid"
echo "metainfo and desktop entry valid"

dpkg -i "$deb" >/dev/null
installed=1
files=$(dpkg -L "$package")
[ "$(command -v snippetron-ii)" = /usr/bin/snippetron-ii ] || fail "snippetron-ii is not on PATH"
[ "$(snippetron-ii --version | head -n 1)" = "$package $(dpkg-query -W -f='${Version}' "$package")" ] ||
  fail "snippetron-ii --version says $(snippetron-ii --version)"
echo "installed: $(snippetron-ii --version | head -n 1)"

# The end-to-end run as the user nobody, whose home is a fresh folder; everything it needs is
# copied where that user can read it.
home="$work/home"
mkdir -p "$home" "$work/e2e"
cp "$e2e" "$(dirname "$e2e")/xwindows.sh" "$xclose" "$golden/marquee.html" "$work/e2e/"
chown nobody "$home"
as_nobody=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups
           --reset-env env HOME="$home" TMPDIR="$home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8
           QT_QPA_PLATFORM=xcb)
"${as_nobody[@]}" test -w /usr/lib/snippetron-ii && fail "nobody may write the program's folder"
cache="$home/.cache/snippetron-ii"
"${as_nobody[@]}" E2E_IN_PLACE=1 E2E_PREVIEW_FOLDER="$cache" \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$work/e2e/$(basename "$e2e")" snippetron-ii "$work/e2e/$(basename "$xclose")" "$work/e2e" ||
  fail "the installed program did not work for a user who cannot write its folder"
# The run found its preview in the cache folder, and it went with the program.
[ -d "$cache" ] || fail "no preview cache folder"
# Root, who may write anywhere, previews into its own cache folder too: an installed program
# never writes into /usr.
root_home="$work/root-home"
mkdir -p "$root_home"
HOME="$root_home" XDG_CACHE_HOME="$root_home/.cache" E2E_IN_PLACE=1 \
  E2E_PREVIEW_FOLDER="$root_home/.cache/snippetron-ii" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$work/e2e/$(basename "$e2e")" snippetron-ii "$work/e2e/$(basename "$xclose")" "$work/e2e" ||
  fail "the installed program did not work for root"
[ "$(ls -A /usr/lib/snippetron-ii)" = SnippetronII ] ||
  fail "more than the program in /usr/lib/snippetron-ii: $(ls -A /usr/lib/snippetron-ii)"
[ "$(ls /usr/share/snippetron-ii/images | wc -l)" = 7 ] || fail "the day pictures are not shared data"

dpkg -r "$package" >/dev/null
installed=
left=
while IFS= read -r file; do
  [ -d "$file" ] && continue
  { [ -e "$file" ] || [ -L "$file" ]; } && left+=" $file"
done <<<"$files"
[ -z "$left" ] || fail "left after dpkg -r:$left"
for folder in /usr/lib/snippetron-ii /usr/share/snippetron-ii; do
  [ ! -e "$folder" ] || fail "$folder is left after dpkg -r"
done
dpkg --purge "$package" >/dev/null  # forgets the package's removal script too
echo "removed without a trace"
echo "1 passed, 0 failed"
