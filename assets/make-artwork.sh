#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's own pictures with ImageMagick: the splash picture (396x125), the main
# window's banner (385x38) and its form for a right-to-left window, all JPEG, and the 32x32 icon
# in 256 colours, each at 1x and, for screens that scale, at 2x and 3x ("@2x", "@3x"): every
# length below is multiplied by the scale, so the larger ones are drawn, not blown up. The icon's scalable drawing, icon.svg, is rendered
# with librsvg at the sizes menus, software centres and docks want (48, 128 and 256 pixels). The
# results are committed; the build only embeds or installs them.
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans-Bold
plain=DejaVu-Sans

for s in 1 2 3; do
  suffix=$([ "$s" = 1 ] && echo "" || echo "@${s}x")
  px() { local out=() v; for v in "$@"; do out+=($((v * s))); done; echo "${out[*]}"; }
  read -r sw sh <<<"$(px 396 125)"
  read -r bw bh <<<"$(px 385 38)"
  read -r iw <<<"$(px 32)"

  convert -size "${sw}x${sh}" gradient:'#0b2a5b'-'#1f7a8c' \
    \( -size "${sw}x${sh}" xc:none -fill 'rgba(255,255,255,0.08)' \
       -draw "polygon $(px 250),0 $(px 396),0 $(px 396),$(px 125) $(px 170),$(px 125)" \) -composite \
    -font "$font" -pointsize "$(px 34)" -fill '#f4f1e8' -annotate "+$(px 22)+$(px 58)" 'Snippetron II' \
    -font "$plain" -pointsize "$(px 12)" -fill '#cfe3ea' -annotate "+$(px 24)+$(px 82)" \
      'Ready-made page scripts for hand-built web pages' \
    -font "$font" -pointsize "$(px 13)" -fill '#ffd166' -annotate "+$(px 24)+$(px 108)" '< / >' \
    -font "$plain" -pointsize "$(px 11)" -fill '#cfe3ea' -gravity southeast \
      -annotate "+$(px 12)+$(px 10)" 'Vantrel' \
    -quality 92 -sampling-factor 4:2:0 -strip "splash$suffix.jpg"

  convert -size "${bw}x${bh}" gradient:'#0b2a5b'-'#1f7a8c' \
    -font "$font" -pointsize "$(px 17)" -fill '#f4f1e8' -annotate "+$(px 10)+$(px 22)" 'Snippetron II' \
    -font "$plain" -pointsize "$(px 10)" -fill '#ffd166' -annotate "+$(px 140)+$(px 21)" '< / >' \
    -quality 92 -strip "banner$suffix.jpg"
  # The banner of a right-to-left window, its mirror but for the writing: the title ends as far
  # from the right edge as it starts from the left one, the sign stands to its left.
  convert -size "${bw}x${bh}" gradient:'#0b2a5b'-'#1f7a8c' \
    -font "$font" -pointsize "$(px 17)" -fill '#f4f1e8' -annotate "+$(px 251)+$(px 22)" 'Snippetron II' \
    -font "$plain" -pointsize "$(px 10)" -fill '#ffd166' -annotate "+$(px 219)+$(px 21)" '< / >' \
    -quality 92 -strip "banner-rtl$suffix.jpg"

  convert -size "${iw}x${iw}" xc:'#0b2a5b' -fill '#1f7a8c' \
    -draw "roundrectangle $(px 2),$(px 2) $((iw - 1 - 2 * s)),$((iw - 1 - 2 * s)) $(px 5),$(px 5)" \
    -font "$font" -pointsize "$(px 15)" -fill '#ffd166' -gravity center -annotate +0+0 '</>' \
    -colors 256 -type Palette "PNG8:icon$suffix.png"
done

for size in 48 128 256; do
  rsvg-convert -w "$size" -h "$size" icon.svg -o "icon-$size.png"
done
