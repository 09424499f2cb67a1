#!/bin/sh
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation files up to date with the texts in the sources: lupdate reads app/,
# forms/, platform/ and scripts/, adds each new text as unfinished and drops texts the sources no
# longer hold. No source locations are kept, so that moving code changes no translation file.
# Without arguments it updates every translations/*.ts; else the .ts files named (as a
# translator updates their own, or a check updates copies).
set -eu
source_folder=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  lupdate=$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || true)
fi
[ -n "$lupdate" ] || { echo "$0: lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }
if [ $# -eq 0 ]; then
  set -- "$source_folder"/translations/*.ts
fi
cd "$source_folder"
exec "$lupdate" -silent -no-obsolete -locations none -I . app forms platform scripts -ts "$@"
