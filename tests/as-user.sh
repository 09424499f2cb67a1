#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as the ordinary user "nobody" when started as root, so that the cases that
# permissions decide (which never bind root) run too, with a home and XDG folders of that user's
# own, removed afterwards. Exits 77, counted as skipped, where there is no such user or it cannot
# reach the program.
set -u
if [ "$(id -u)" -ne 0 ]; then
  echo "already an ordinary user: $(id -un)"
  exec "$@"
fi
user=nobody
uid=$(id -u "$user" 2>/dev/null) || { echo "SKIP: no user $user"; exit 77; }
gid=$(id -g "$user")
as_user=(setpriv --reuid="$uid" --regid="$gid" --clear-groups --reset-env)
if ! "${as_user[@]}" test -x "$1"; then
  echo "SKIP: user $user cannot run $1 (a folder on its way is closed to others)"
  exit 77
fi
home=$(mktemp -d /tmp/snippetron-user-home.XXXXXX) || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -p -m 700 "$home/.config" "$home/.cache" "$home/.local/share" "$home/runtime"
chown -R "$uid:$gid" "$home"
# The sanitizers' settings (./build.sh sanitize) go along; the rest of the environment does not.
sanitizers=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  if [ -n "${!name:-}" ]; then sanitizers+=("$name=${!name}"); fi
done
"${as_user[@]}" env "${sanitizers[@]}" HOME="$home" TMPDIR="$home" \
  XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" \
  XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  QT_LOGGING_RULES='qt.qpa.*=false' "$@"
