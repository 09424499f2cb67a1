#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test with a home and XDG folders of its own, made fresh and removed afterwards, so that
# a test run never reads or writes the settings, caches or file-dialog history of the user who
# runs the suite, and every run starts as on a machine where the suite never ran.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/snippetron-test-home.XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -p -m 700 "$home/.config" "$home/.cache" "$home/.local/share" "$home/.local/state" \
  "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
  XDG_DATA_HOME=$home/.local/share XDG_STATE_HOME=$home/.local/state XDG_RUNTIME_DIR=$home/runtime
"$@"
