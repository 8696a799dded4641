#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The results view on a 1024 x 600 netbook display, at the design size and
# on a 1920 x 1080 display, each with a window manager, open on a school
# year of one pupil's rounds: the window lies whole on the screen, frame
# and status bar included; screenshots of the pupil's charts.
#   e2e_results_screen.sh RESULTS_VIEW SHOTS
source "$(dirname "$0")/../../../app/tests/e2e_lib.sh"
source "$(dirname "$0")/../../../../scripts/lib/session.sh"
trap 'zb_session_cleanup; zb_cleanup' EXIT
command -v openbox >/dev/null || { echo "openbox missing: skipped"; exit 77; }

# A school year: 3,300 rounds of one pupil on weekdays from September,
# the level rising, one round in ten abandoned; and a pupil of one round.
log="$ZB_DIR/DatiZemb.csv"
awk 'BEGIN {
  printf "Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r\n"
  day = mktime("2025 09 15 08 30 00"); n = 0
  while (n < 3300) {
    if (strftime("%u", day) < 6) {
      for (k = 0; k < 12 && n < 3300; k++) {
        level = 1 + int(n / 190); if (level > 18) level = 18
        printf "Rossi Mario;Liv.%d - x; %d; %d;%s; %d\r\n", level, 600 + (n * 37) % 900, (n * 7) % 15,
          strftime("%m-%d-%Y %H:%M:%S", day + 180 * k), (n % 10 == 3) ? 17 : 40
        n++
      }
    }
    day += 86400
  }
  printf "Bianchi Luca;Liv.2 - x; 500; 3;06-10-2026 09:15:00; 40\r\n"
}' >"$log"

# zb_on_screen W H: the view's window, frame included, lies whole on a W x H screen.
zb_on_screen() {
  local id; id=$(zb_window "Zembrolle - Risultati della classe")
  # The client's place on the root window (xdotool counts a reparenting
  # window manager's title bar twice).
  local X Y WIDTH HEIGHT
  read -r X Y WIDTH HEIGHT < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}')
  local l r t b
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -E 's/.*= *//; s/,//g')
  ((X - l >= 0 && Y - t >= 0 && X + WIDTH + r <= $1 && Y + HEIGHT + b <= $2)) ||
    fail "the view at $X,$Y ${WIDTH}x$HEIGHT (frame $l $r $t $b) is not whole on $1x$2"
}

# shots LABEL W H
shots() {
  zb_start_xvfb "$2x$3"
  zb_start_wm
  : >"$ZB_LOG"
  (cd "$ZB_DIR/cwd" && HOME="$ZB_DIR/home" QT_LOGGING_RULES="zembrolle.trace.debug=true" \
     exec "$ZB_EXE" "$log" >>"$ZB_LOG" 2>&1) &
  ZB_PID=$!
  zb_wait_trace "results view 2 pupils 3301 rounds" 20
  local id; id=$(zb_window "Zembrolle - Risultati della classe")
  xdotool windowactivate --sync "$id"
  xdotool key Down
  sleep 1.5
  zb_on_screen "$2" "$3"
  zb_shot "results-screen-$1"
  kill "$ZB_PID"; wait "$ZB_PID" 2>/dev/null || true; ZB_PID=""
}

shots netbook 1024 600
shots design 1280 1024
shots fullhd 1920 1080
echo "results screen: ok"
