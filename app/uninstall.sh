#!/bin/sh
# Removes the per-user install of Snippetron II that this script belongs to: the program, its
# pictures and the preview files it wrote, the launcher, the desktop entry and the icon.
set -eu
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
prefix=$(cd "$here/../.." && pwd)
for day in sunday monday tuesday wednesday thursday friday saturday; do
  rm -f "$here/images/$day.jpg"
done
rm -f "$here/images/preview.html" "$here/preview.html" "$here/SnippetronII" \
  "$prefix/bin/snippetron-ii" "$prefix/share/applications/snippetron-ii.desktop" \
  "$prefix/share/icons/hicolor/32x32/apps/snippetron-ii.png" "$here/uninstall.sh"
rmdir "$here/images" "$here" 2>/dev/null || true
echo "Snippetron II removed from $prefix"
