#!/usr/bin/env bash
# Draws the program's own pictures with ImageMagick: the splash picture (396x125), the main
# window's banner (385x38), both JPEG, and the 32x32 icon in 256 colours. The results are
# committed; the build only embeds them.
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans-Bold
plain=DejaVu-Sans

convert -size 396x125 gradient:'#0b2a5b'-'#1f7a8c' -rotate 0 \
  \( -size 396x125 xc:none -fill 'rgba(255,255,255,0.08)' \
     -draw 'polygon 250,0 396,0 396,125 170,125' \) -composite \
  -font "$font" -pointsize 34 -fill '#f4f1e8' -annotate +22+58 'Snippetron II' \
  -font "$plain" -pointsize 12 -fill '#cfe3ea' -annotate +24+82 'Ready-made page scripts for hand-built web pages' \
  -font "$font" -pointsize 13 -fill '#ffd166' -annotate +24+108 '< / >' \
  -font "$plain" -pointsize 11 -fill '#cfe3ea' -gravity southeast -annotate +12+10 'Vantrel' \
  -quality 92 -sampling-factor 4:2:0 -strip splash.jpg

convert -size 385x38 gradient:'#0b2a5b'-'#1f7a8c' -rotate 0 \
  -font "$font" -pointsize 17 -fill '#f4f1e8' -annotate +10+22 'Snippetron II' \
  -font "$plain" -pointsize 10 -fill '#ffd166' -annotate +140+21 '< / >' \
  -quality 92 -strip banner.jpg

convert -size 32x32 xc:'#0b2a5b' -fill '#1f7a8c' -draw 'roundrectangle 2,2 29,29 5,5' \
  -font "$font" -pointsize 15 -fill '#ffd166' -gravity center -annotate +0+0 '</>' \
  -colors 256 -type Palette PNG8:icon.png
