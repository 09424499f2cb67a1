#!/bin/sh
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Removes the per-user install of Snippetron II that this script belongs to: every file that the
# install listed in installed-files beside this script, the folders under its prefix that this
# leaves empty, the desktop's MIME cache where no other desktop entry is left to need it, and the
# user's preview cache folder that the program made.
set -eu
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
prefix=$(cd "$here/../.." && pwd)
list="$here/installed-files"
[ -r "$list" ] || { echo "No list of installed files in $here" >&2; exit 1; }
folders=$(mktemp)
trap 'rm -f "$folders"' EXIT
while IFS= read -r file; do
  rm -f "$file"
  dirname "$file" >>"$folders"
done <"$list"
rm -f "$list"
echo "$here" >>"$folders"

applications="$prefix/share/applications"
if [ -d "$applications" ]; then
  if ls "$applications"/*.desktop >/dev/null 2>&1; then
    command -v update-desktop-database >/dev/null 2>&1 &&
      update-desktop-database "$applications" 2>/dev/null || true
  else
    rm -f "$applications/mimeinfo.cache"
  fi
fi

# Each folder, then the folders above it, as long as they are empty, up to the prefix itself.
sort -ru "$folders" | while IFS= read -r folder; do
  while [ "$folder" != "$prefix" ] && [ "${folder#"$prefix"/}" != "$folder" ] &&
    rmdir "$folder" 2>/dev/null; do
    folder=$(dirname "$folder")
  done
done

cache="${XDG_CACHE_HOME:-$HOME/.cache}/snippetron-ii"
case "${XDG_CACHE_HOME:-}" in /*) ;; *) cache="$HOME/.cache/snippetron-ii" ;; esac
if [ -d "$cache" ] && [ ! -L "$cache" ] && [ -O "$cache" ]; then rm -rf -- "$cache"; fi
echo "Snippetron II removed from $prefix"
