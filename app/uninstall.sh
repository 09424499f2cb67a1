#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Removes the per-user install of Snippetron II that this script belongs to: every file that the
# install listed in installed-files beside this script, the preview files the program wrote
# there, and the folders that this leaves empty.
set -eu
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
list="$here/installed-files"
[ -r "$list" ] || { echo "No list of installed files in $here" >&2; exit 1; }
folders=$(mktemp)
trap 'rm -f "$folders"' EXIT
while IFS= read -r file; do
  rm -f "$file"
  dirname "$file" >>"$folders"
done <"$list"
rm -f "$here/preview.html" "$here/images/preview.html" "$list"
sort -ru "$folders" | while IFS= read -r folder; do rmdir "$folder" 2>/dev/null || true; done
echo "Snippetron II removed from $(cd "$here/../.." && pwd)"
