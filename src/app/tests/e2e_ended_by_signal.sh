#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The session ends (logging out, a technician's shutdown, Ctrl+C in a
# terminal, the display closing first) the moment a round is over: the
# program quits as if its window were closed, or at least waits for the
# results writer, so the round just played reaches all three logs.
source "$(dirname "$0")/e2e_lib.sh"

# A display of its own, to be closed under the program.
fifo="$ZB_DIR/displayfd"; mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; zb_cleanup' EXIT
read -r -t 20 display <"$fifo" || fail "no display of its own"
export DISPLAY=":$display"

data="$ZB_DIR/home/Quadernix"
n=0
for signal in TERM HUP INT display; do
  n=$((n + 1))
  zb_launch
  zb_wait_trace "screen instructions"
  zb_start_round "Alunno $signal"
  zb_wait_trace "paint game"
  # The wrong key lands while the first item falls.
  zb_wait_trace "[0-9]+ item " 15
  xdotool type --delay 60 "1"
  xdotool key Escape
  zb_wait_trace "round over" 10
  status=0
  if [[ $signal == display ]]; then
    kill "$xvfb"
    wait "$ZB_PID" || status=$?
  else
    kill -s "$signal" "$ZB_PID"
    wait "$ZB_PID" || status=$?
    ((status == 0)) || fail "$signal: exit status $status"
  fi
  ZB_PID=""
  zb_own_leaks && fail "$signal: the program leaked memory of its own"
  grep -q "quit results written" "$ZB_LOG" || fail "$signal: the results were not waited for"
  for log in DatiZemb.txt DatiZemb.csv DatiZembDettaglio.csv; do
    [[ $(grep -c "Alunno " "$data/$log" 2>/dev/null) -ge $n ]] &&
      grep -q "Alunno $signal" "$data/$log" ||
      fail "$signal: $log lacks the round: $(cat -A "$data/$log" 2>&1)"
  done
done
echo "ended by signal: ok"
