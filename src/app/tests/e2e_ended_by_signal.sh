#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The session ends (logging out, a technician's shutdown, Ctrl+C in a
# terminal) the moment a round is over: the program quits as if its window
# were closed, so the round just played reaches all three logs.
source "$(dirname "$0")/e2e_lib.sh"

data="$ZB_DIR/home/Quadernix"
n=0
for signal in TERM HUP INT; do
  n=$((n + 1))
  zb_launch
  zb_wait_trace "screen instructions"
  zb_start_round "Alunno $signal"
  zb_wait_trace "paint game"
  sleep 1
  xdotool type --delay 60 "1"
  xdotool key Escape
  zb_wait_trace "round over" 10
  kill -s "$signal" "$ZB_PID"
  status=0
  wait "$ZB_PID" || status=$?
  ZB_PID=""
  ((status == 0)) || fail "SIG$signal: exit status $status"
  grep -q "quit results written" "$ZB_LOG" || fail "SIG$signal: the results were not waited for"
  for log in DatiZemb.txt DatiZemb.csv DatiZembDettaglio.csv; do
    [[ $(grep -c "Alunno " "$data/$log" 2>/dev/null) -ge $n ]] &&
      grep -q "Alunno $signal" "$data/$log" ||
      fail "SIG$signal: $log lacks the round: $(cat -A "$data/$log" 2>&1)"
  done
done
echo "ended by signal: ok"
