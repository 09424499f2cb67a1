#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test where what it needs is there; elsewhere says what is missing and exits 77, which
# CTest counts as skipped. Each need is "root", a path (anything with a slash: a file or folder
# that must exist) or a command that must be on PATH.
#   needs.sh NEED... -- COMMAND [ARGUMENT...]
set -u
missing=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  case $1 in
    root) [ "$(id -u)" -eq 0 ] || missing+=("root") ;;
    */*) [ -e "$1" ] || missing+=("$1") ;;
    *) command -v "$1" >/dev/null 2>&1 || missing+=("$1") ;;
  esac
  shift
done
[ $# -gt 1 ] || { echo "usage: $0 NEED... -- COMMAND [ARGUMENT...]" >&2; exit 2; }
shift
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: this test needs what is missing here: ${missing[*]}"
  exit 77
fi
exec "$@"
