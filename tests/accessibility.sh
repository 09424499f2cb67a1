#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program with the accessibility bus of a private D-Bus session and lets
# accessibility.py read it as a screen reader would (run it under xvfb-run).
#   accessibility.sh PROGRAM
set -euo pipefail
program=$1
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${SNIPPETRON_A11Y_SESSION:-}" ]; then
  exec env SNIPPETRON_A11Y_SESSION=1 dbus-run-session -- "$0" "$@"
fi
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
mkdir -p "$work/app/images"
# The program with its windows' module, which it finds beside itself.
cp "$program" "$(dirname "$program")/snippetron-ii-windows.so" "$work/app/"
# Qt joins the accessibility bus without waiting for a screen reader to ask for it.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/app/SnippetronII" &
pids+=($!)
/usr/bin/python3 "$(dirname "$0")/accessibility.py" SnippetronII "$work/app/SnippetronII"
