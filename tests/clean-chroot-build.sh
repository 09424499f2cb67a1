#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# The source package as a distribution builds it, run by hand (it downloads a Debian system, so it
# is not part of the suite): a clone of the last commit is built by `dpkg-buildpackage -us -uc`
# with fakeroot in a fresh, minimal Debian 12 chroot (mmdebstrap) that holds only the essential
# packages, build-essential and the Build-Depends, as an ordinary user, with no network and no
# display, running the tests that can run there; lintian then checks the .deb, .dsc and .changes
# (no error, no warning), and the package is installed in that chroot with apt, which brings its
# dependencies, and the autopkgtests of debian/tests run there. Needs root, mmdebstrap and a way
# to Debian's package archive; everything it makes is kept in OUTPUT_FOLDER (by default a fresh
# folder under /var/tmp, printed at the end).
#   clean-chroot-build.sh [OUTPUT_FOLDER]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "clean-chroot-build.sh: needs root (mmdebstrap, chroot)" >&2; exit 1; }
command -v mmdebstrap >/dev/null || { echo "clean-chroot-build.sh: needs mmdebstrap" >&2; exit 1; }
out=${1:-$(mktemp -d /var/tmp/snippetron-ii-chroot-build.XXXXXX)}
mkdir -p "$out"
work=$(mktemp -d /var/tmp/snippetron-ii-chroot-work.XXXXXX)
trap 'rm -rf "$work"' EXIT
git clone -q --no-local "$here" "$work/snippetron-ii"
rm -rf "$work/snippetron-ii/.git"
epoch=$(git -C "$here" log -1 --format=%ct)

# The build, as the user "builder" in a network namespace of its own, with a bare environment.
cat >"$work/build.sh" <<SH
set -e
apt-get build-dep -y -q /build/snippetron-ii
useradd --create-home builder
chown -R builder: /build
cd /build/snippetron-ii
unshare --net setpriv --reuid=builder --regid=builder --init-groups \\
  env -i PATH=/usr/bin:/bin HOME=/home/builder LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=$epoch \\
  DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage -us -uc -rfakeroot
mkdir /build/out
cp /build/snippetron-ii*_* /build/out/
SH
# The built package installed with what it depends on, and its autopkgtests, as another user.
cat >"$work/autopkgtest.sh" <<'SH'
set -e
apt-get install -y -q --no-install-recommends /build/out/snippetron-ii_*.deb xauth xdotool xvfb
useradd --create-home tester
for test in command-line window; do
  echo "autopkgtest $test:"
  setpriv --reuid=tester --regid=tester --init-groups env -i PATH=/usr/bin:/bin \
    HOME=/home/tester LC_ALL=C.UTF-8 /build/snippetron-ii/debian/tests/$test
done
SH

started=$(date +%s)
mmdebstrap --variant=buildd --include=fakeroot,ca-certificates --format=null \
  --customize-hook='mkdir -p "$1/build"' \
  --customize-hook="copy-in $work/snippetron-ii $work/build.sh $work/autopkgtest.sh /build" \
  --customize-hook='chroot "$1" sh -x /build/build.sh' \
  --customize-hook="sync-out /build/out $work/made" \
  --customize-hook='chroot "$1" sh -x /build/autopkgtest.sh' \
  bookworm /dev/null 2>&1 | tee "$out/build.log"
echo "chroot, build and autopkgtests took $(($(date +%s) - started)) s"
cp "$work"/made/* "$out"/
lintian --pedantic --info --fail-on error,warning "$out"/*.changes
echo "lintian on the .deb, .dsc and .changes: no error, no warning"
echo "built in a clean chroot: $out"
