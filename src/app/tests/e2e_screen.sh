#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows at the design size, in full screen on a 1920 x 1080 display
# and on a 1024 x 600 netbook display, each on its own display with a
# window manager: screenshots of the main window and of a round in
# progress, and checks that both windows lie whole on the screen and that
# full screen fills it. A pupil typed with markup in the name.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/../../../scripts/lib/session.sh"
trap 'zb_session_cleanup; zb_cleanup' EXIT
command -v openbox >/dev/null || { echo "openbox missing: skipped"; exit 77; }

# zb_geometry NAME: X Y WIDTH HEIGHT of the window NAME, frame excluded.
zb_geometry() {
  local id; id=$(zb_window "$1")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# zb_on_screen NAME SCREEN_W SCREEN_H: the window lies whole on the screen.
zb_on_screen() {
  read -r x y w h < <(zb_geometry "$1")
  ((x >= 0 && y >= 0 && x + w <= $2 && y + h <= $3)) || fail "$1 at $x,$y ${w}x$h is not whole on $2x$3"
}

# shots LABEL SCREEN_W SCREEN_H [fullscreen]
shots() {
  local label=$1 sw=$2 sh=$3 mode=${4:-}
  zb_start_xvfb "${sw}x${sh}"
  zb_start_wm
  zb_launch
  zb_wait_trace "screen instructions"
  local title="Zembrolle v.03 settembre 2006" id
  id=$(zb_window "$title")
  if [[ "$mode" == fullscreen ]]; then
    xdotool windowactivate --sync "$id"
    xdotool key F11
    local deadline=$((SECONDS + 10))
    until read -r x y w h < <(zb_geometry "$title") && ((w == sw && h == sh)); do
      ((SECONDS < deadline)) || fail "F11: the main window is ${w}x$h, not ${sw}x$sh"
      sleep 0.2
    done
  fi
  sleep 1
  zb_on_screen "$title" "$sw" "$sh"
  zb_shot "screen-$label-main"
  zb_start_round "<b>Rossi</b> Mario"
  zb_wait_trace "paint game"
  sleep 1.5
  zb_on_screen "$title" "$sw" "$sh"
  if [[ "$mode" == fullscreen ]]; then
    read -r x y w h < <(zb_geometry "$title")
    ((w == sw && h == sh)) || fail "the game window is ${w}x$h, not full screen"
  fi
  zb_shot "screen-$label-round"
  xdotool key Escape
  zb_wait_trace "round over" 5
  sleep 0.5
  zb_shot "screen-$label-summary"
  kill "$ZB_PID"; wait "$ZB_PID" 2>/dev/null || true; ZB_PID=""
}

shots design 1280 1024
shots fullhd 1920 1080 fullscreen
shots netbook 1024 600
echo "screen: ok"
