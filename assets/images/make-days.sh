#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the seven example weekday pictures that the Week Day Image snippet names, one colour and
# the day's name on each. The results are committed; the build copies them beside the program.
set -euo pipefail
cd "$(dirname "$0")"
colours=(sunday:'#f4a259' monday:'#5b8e7d' tuesday:'#bc4b51' wednesday:'#3d5a80' \
         thursday:'#8e7dbe' friday:'#2a9d8f' saturday:'#e9c46a')
for entry in "${colours[@]}"; do
  day=${entry%%:*}
  colour=${entry#*:}
  convert -size 240x90 xc:"$colour" -font DejaVu-Sans-Bold -pointsize 30 -fill white \
    -stroke '#00000040' -gravity center -annotate +0+0 "${day^}" \
    -quality 90 -strip "$day.jpg"
done
