#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: builds it as `./build.sh package` does (dpkg-buildpackage), from the work
# tree, checks it with lintian (no error), appstreamcli and desktop-file-validate, installs it with
# dpkg into a root folder of its own whose package database is a copy of the machine's (so its
# dependencies are checked against what this machine has, and the machine's own packages are never
# touched: any number of runs may go at once), runs the installed program from PATH under an X
# server as a user who cannot write its folder and as root (each preview lands in that user's
# cache folder, never under /usr, and the fake browser gets it), and removes it again without a
# file left behind.
# Installing needs root (tests/CMakeLists.txt skips it elsewhere).
#   package.sh SOURCE_FOLDER XCLOSE GOLDEN_FOLDER E2E_SCRIPT
set -euo pipefail
source_folder=$1 xclose=$2 golden=$3 e2e=$4
package=snippetron-ii
fail() { echo "FAIL: $*" >&2; exit 1; }

id -u nobody >/dev/null 2>&1 || { echo "SKIP: no user nobody to run it as"; exit 77; }

work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

# The suite runs the tests itself; the package build leaves them out.
BUILD_DIR="$work/out" DEB_BUILD_OPTIONS=nocheck "$source_folder/build.sh" package \
  >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the package build failed"; }
debs=("$work/out/${package}"_*_"$(dpkg --print-architecture)".deb)
[ -f "${debs[0]}" ] || fail "no package built in $work/out"
deb=${debs[0]}
echo "built $(basename "$deb")"

lintian --fail-on error "$deb" "$work"/out/*.dsc "$work"/out/*.changes 2>/dev/null ||
  fail "lintian found errors"
echo "lintian: no error"

dpkg-deb -x "$deb" "$work/tree"
appstreamcli validate --no-net "$work"/tree/usr/share/metainfo/*.metainfo.xml >/dev/null ||
  fail "the AppStream metainfo is not valid"
entry=$(echo "$work"/tree/usr/share/applications/*.desktop)
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Exec=snippetron-ii' "$entry" || fail "the desktop entry starts $(grep ^Exec "$entry")"
echo "metainfo and desktop entry valid"

# The root folder: the machine's package database, copied, and no file of any package.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/log"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
touch "$root/var/lib/dpkg/available"
in_root=(dpkg --root="$root" --log="$root/var/log/dpkg.log")
"${in_root[@]}" -i "$deb" >/dev/null
kept=$(ls "$root/var/lib/dpkg/info/$package".* | sed 's/.*\.//' | sort | tr '\n' ' ')
[ "$kept" = "list md5sums " ] ||
  fail "the package has scripts or more: $(ls "$root/var/lib/dpkg/info/$package".*)"
files=$("${in_root[@]}" -L "$package")
export PATH="$root/usr/bin:$PATH"
[ "$(command -v snippetron-ii)" = "$root/usr/bin/snippetron-ii" ] ||
  fail "snippetron-ii is not on PATH"
[ "$(snippetron-ii --version | head -n 1)" = "$package $(dpkg-deb -f "$deb" Version)" ] ||
  fail "snippetron-ii --version says $(snippetron-ii --version)"
echo "installed: $(snippetron-ii --version | head -n 1)"

# The end-to-end run as the user nobody, whose home is a fresh folder; everything it needs is
# copied where that user can read it.
home="$work/home"
mkdir -p "$home" "$work/e2e"
cp "$e2e" "$(dirname "$e2e")/xwindows.sh" "$xclose" "$golden/marquee.html" "$work/e2e/"
chown nobody "$home"
as_nobody=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups
           --reset-env env HOME="$home" TMPDIR="$home" PATH="$root/usr/bin:/usr/bin:/bin"
           LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb)
"${as_nobody[@]}" test -w "$root/usr/lib/snippetron-ii" &&
  fail "nobody may write the program's folder"
cache="$home/.cache/snippetron-ii"
"${as_nobody[@]}" E2E_IN_PLACE=1 E2E_PREVIEW_FOLDER="$cache" \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$work/e2e/$(basename "$e2e")" snippetron-ii "$work/e2e/$(basename "$xclose")" "$work/e2e" ||
  fail "the installed program did not work for a user who cannot write its folder"
# The run found its preview in the cache folder, and it went with the program.
[ -d "$cache" ] || fail "no preview cache folder"
# Root, who may write anywhere, previews into its own cache folder too: an installed program
# never writes into its own folders.
root_home="$work/root-home"
mkdir -p "$root_home"
HOME="$root_home" XDG_CACHE_HOME="$root_home/.cache" E2E_IN_PLACE=1 \
  E2E_PREVIEW_FOLDER="$root_home/.cache/snippetron-ii" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$work/e2e/$(basename "$e2e")" snippetron-ii "$work/e2e/$(basename "$xclose")" "$work/e2e" ||
  fail "the installed program did not work for root"
# The program and its windows' module alone in their folder: no per-user uninstaller, which
# would remove files dpkg owns.
[ "$(ls -A "$root/usr/lib/snippetron-ii" | tr '\n' ' ')" = "SnippetronII snippetron-ii-windows.so " ] ||
  fail "other than the program and its module in /usr/lib/snippetron-ii: $(ls -A "$root/usr/lib/snippetron-ii")"
[ "$(ls "$root/usr/share/snippetron-ii/images" | wc -l)" = 7 ] ||
  fail "the day pictures are not shared data"
for size in 32 48 64 96 128 256; do
  [ -s "$root/usr/share/icons/hicolor/${size}x$size/apps/$package.png" ] ||
    fail "no icon of $size pixels"
done
[ -s "$root/usr/share/bash-completion/completions/$package" ] || fail "no bash completion"

"${in_root[@]}" --purge "$package" >/dev/null
left=
while IFS= read -r file; do
  [ -d "$root$file" ] && continue
  { [ -e "$root$file" ] || [ -L "$root$file" ]; } && left+=" $file"
done <<<"$files"
[ -z "$left" ] || fail "left after dpkg --purge:$left"
for folder in usr/lib/snippetron-ii usr/share/snippetron-ii; do
  [ ! -e "$root/$folder" ] || fail "/$folder is left after dpkg --purge"
done
echo "removed without a trace"
echo "1 passed, 0 failed"
