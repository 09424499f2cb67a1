#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as `./build.sh package` builds it (dpkg-buildpackage, debian/): two builds
# from two clones of the same commit, in folders of different names and under umasks 022 and 002,
# give the same bytes, the package and its debug symbols; lintian --pedantic on the package, and
# on the source package and the upload (.dsc, .changes) with the warnings as errors, and
# appstreamcli validate --pedantic find nothing but what the package tells lintian to expect
# (its overrides say why), the placeholder id's two notes and the <developer> tag that Debian 12's
# appstreamcli does not know yet. Skipped (status 77) outside a git checkout.
#   package-build.sh SOURCE_FOLDER
set -uo pipefail
source_folder=$1
git -C "$source_folder" rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }

# Both clones hold this commit, even where another is made while the first one builds.
commit=$(git -C "$source_folder" rev-parse HEAD)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The second clone and its build under another umask, as a user with a private group has it.
for name in first second-clone; do
  mask=022
  [ "$name" = second-clone ] && mask=002
  (umask "$mask" && git clone -q --no-local "$source_folder" "$work/$name" &&
    git -C "$work/$name" checkout -q --detach "$commit") || exit 1
  # The suite runs the tests itself; the package builds leave them out.
  (umask "$mask" && cd "$work/$name" &&
    DEB_BUILD_OPTIONS=nocheck ./build.sh package >"$work/$name.log" 2>&1) ||
    { cat "$work/$name.log"; echo "FAIL: the package build in $name failed"; exit 1; }
done
same=1
for deb in "$work"/first/build-package/*.deb; do
  cmp "$deb" "$work/second-clone/build-package/$(basename "$deb")" || same=
done
if [ -z "$same" ]; then
  for deb in "$work"/*/build-package/*.deb; do
    echo "== $deb"
    dpkg-deb --info "$deb"
    dpkg-deb --contents "$deb"
  done
  echo "FAIL: two builds of ${commit:0:7} differ"
  exit 1
fi
echo "two builds of ${commit:0:7}:"
(cd "$work/first/build-package" && sha256sum -- *.deb)

deb=$(ls "$work"/first/build-package/snippetron-ii_*.deb)
lintian --pedantic --info --display-experimental --fail-on error,warning,info,pedantic,experimental \
  "$deb" 2>/dev/null || { echo "FAIL: lintian --pedantic reported the above"; exit 1; }
echo "lintian --pedantic: nothing but the overrides"
lintian --pedantic --info --fail-on error,warning \
  "$work"/first/build-package/*.dsc "$work"/first/build-package/*.changes 2>/dev/null ||
  { echo "FAIL: lintian found errors or warnings in the source package or the upload"; exit 1; }
echo "lintian on the source package and the upload: no error, no warning"

dpkg-deb -x "$deb" "$work/tree"
report=$(appstreamcli validate --pedantic --no-net "$work"/tree/usr/share/metainfo/*.metainfo.xml 2>&1) ||
  { echo "$report"; echo "FAIL: appstreamcli validate failed"; exit 1; }
# The id's domain is the placeholder under the reserved name "example", spelt as the desktop id;
# Debian 12's appstreamcli (0.16) predates AppStream 1.0's <developer>, the one tag it does not know.
unexpected=$(grep -E '^[EWIP]: ' <<<"$report" |
  grep -vE ': (cid-maybe-not-rdns|cid-contains-uppercase-letter) ' |
  grep -vE '^I: [^ ]+: unknown-tag developer$' || true)
[ -z "$unexpected" ] || { echo "$report"; echo "FAIL: appstreamcli reported: $unexpected"; exit 1; }
echo "appstreamcli validate --pedantic: valid"
