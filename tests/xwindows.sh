# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for driving the program's windows on an X server with xdotool; sourced by the
# end-to-end test and the session benchmark.

# The visible window of that title and client size, if any.
visible_window() {
  local title=$1 size=$2 id
  for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "${WIDTH}x${HEIGHT}" = "$size" ] && { echo "$id"; return 0; }
  done
  return 1
}

# Clicks at a point of a window, and gives the program a moment to answer.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${CLICK_PAUSE:-0.3}"; }
