#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for Snippetron II, builds it, and then starts it (run), runs the
# whole test suite (test), runs it built with AddressSanitizer and UndefinedBehaviorSanitizer
# (sanitize), runs the benchmarks (bench), installs it for the current user (install; uninstall
# removes it), or builds its Debian package from its source package (package, through
# dpkg-buildpackage and debian/). Missing Debian
# packages are installed without questions; packages already there are left alone, so running
# it again is cheap.
set -euo pipefail

usage() { echo "usage: $0 run|test|sanitize|bench|install|uninstall|package" >&2; exit 2; }
[ $# -eq 1 ] || usage
mode=$1
case "$mode" in run|test|sanitize|bench|install|uninstall|package) ;; *) usage ;; esac

cd "$(dirname "$0")"
build_dir=${BUILD_DIR:-build}
prefix=${PREFIX:-$HOME/.local}

if [ "$mode" = uninstall ]; then
  uninstaller="$prefix/lib/snippetron-ii/uninstall.sh"
  [ -x "$uninstaller" ] || { echo "Snippetron II is not installed in $prefix" >&2; exit 1; }
  exec "$uninstaller"
fi

# qt6-l10n-tools and qt6-tools-dev make the translations (lrelease and its CMake functions);
# qt6-translations-l10n holds Qt's own, for its dialogs' buttons.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libqscintilla2-qt6-dev libgl-dev libx11-dev
          libjpeg62-turbo-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
          fonts-liberation fonts-dejavu-core)
if [ "$mode" = test ] || [ "$mode" = sanitize ]; then
  # clang and its runtimes build the fuzzers (tests/fuzz) and the sanitized build.
  packages+=(xvfb xauth xdotool xclip x11-utils chromium firefox-esr desktop-file-utils
             dbus-daemon at-spi2-core python3-pyatspi dpkg-dev file lintian appstream
             shared-mime-info qt6ct reuse weston qt6-wayland default-jre-headless
             clang libclang-rt-14-dev debhelper fakeroot git mmdebstrap bash-completion)
  # Node.js may come from elsewhere than Debian; only a machine without npm gets Debian's.
  command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
fi
if [ "$mode" = bench ]; then
  packages+=(xvfb xauth xdotool xclip libbenchmark-dev libxdamage-dev time bc)
fi
if [ "$mode" = package ]; then
  packages+=(dpkg-dev debhelper fakeroot file git)
fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi

if [ "$mode" = test ]; then
  # puppeteer-core drives Debian's Chromium and Firefox ESR; it downloads no browser of its own.
  # No package's install script runs: vnu-jar's would download a Java runtime, where Debian's
  # serves.
  (cd tests/browser &&
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

if [ "$mode" = package ]; then
  # The source package and the binary package, as a distribution builds them (dpkg-buildpackage
  # with debian/), from a copy of the source in build-package/, where all they make is written.
  # Files and folders get Debian's usual modes (0644, 0755) whatever the user's umask, so that
  # every build gives the same bytes.
  umask 022
  build_dir=${BUILD_DIR:-build-package}
  # Every date inside the package (Qt's resource times, the files' times in the archives) is the
  # last commit's, so two builds of one commit give the same bytes.
  if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
  fi
  # The tests are the suite's (./build.sh test); DEB_BUILD_OPTIONS= runs them in the build too.
  export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS-nocheck}
  version=$(dpkg-parsechangelog -S Version)
  source_copy="$build_dir/snippetron-ii-$version"
  rm -rf "$build_dir"
  mkdir -p "$source_copy"
  # The files git knows and new ones it does not ignore, as they are in the work tree; outside a
  # checkout, everything but the build folders.
  if git rev-parse --git-dir >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' file; do
        if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
      done | tar -c --null -T - -f -
  else
    tar -c --exclude='./build' --exclude='./build-*' --exclude='./obj-*' \
      --exclude='node_modules' -f - .
  fi | tar -x --no-same-owner --no-same-permissions -C "$source_copy" -f -
  (cd "$source_copy" && dpkg-buildpackage -us -uc --jobs-try="$(nproc)")
  rm -rf "$source_copy"
  deb=$(ls "$build_dir"/snippetron-ii_"$version"_*.deb)
  echo "Built: $deb and the source package beside it"
  echo "Install it with: sudo apt install ./$deb"
  exit 0
fi

if [ "$mode" = sanitize ]; then
  # The program and its tests built by clang with AddressSanitizer (and LeakSanitizer) and
  # UndefinedBehaviorSanitizer, in a folder of their own; every finding ends the process that
  # made it with SIGABRT, so the test that ran it fails, also where it runs the program as a
  # child and expects a status of its own.
  build_dir=${BUILD_DIR:-build-sanitize}
  sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers"
  cmake --build "$build_dir" --parallel
  asan=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
  export ASAN_OPTIONS=$asan:check_initialization_order=1:strict_init_order=1
  export UBSAN_OPTIONS=abort_on_error=1:halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
  # Left out, each for its reason: browser drives Chromium and Firefox, whose code is not ours
  # and which take their time; package and package-build build the Debian package with
  # Debian's own flags, without sanitizers; reuse reads licences only; fuzz builds the fuzzers
  # with sanitizers of their own, and ./build.sh test runs it.
  exec ctest --test-dir "$build_dir" --output-on-failure --timeout 1200 \
    -E '^(browser|package|package-build|reuse|fuzz)$'
fi

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "$mode" = run ]; then
  # Only the program: the tests and benchmarks are built by the modes that run them.
  cmake --build "$build_dir" --parallel --target SnippetronII
  exec "$build_dir/SnippetronII"
fi
cmake --build "$build_dir" --parallel

if [ "$mode" = bench ]; then
  exec bench/run.sh "$build_dir"
fi
if [ "$mode" = install ]; then
  cmake --install "$build_dir" --prefix "$prefix"
  # Then the uninstaller with the list of what the install put there, for this install only.
  cmake --install "$build_dir" --prefix "$prefix" --component per-user
  command -v update-desktop-database >/dev/null 2>&1 &&
    update-desktop-database "$prefix/share/applications" || true
  echo "Installed: start it with snippetron-ii (in $prefix/bin) or from the desktop's menu"
  exit 0
fi
ctest --test-dir "$build_dir" --output-on-failure --timeout 600
