#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cancel in the name prompt refuses the start with a message and changes
# nothing: the summary of the round before and its keys to practise stay.
source "$(dirname "$0")/e2e_lib.sh"

zb_launch
zb_wait_trace "screen instructions"
zb_start_round "Rossi Mario"
zb_wait_trace "paint game"
# The wrong key lands while the first item falls.
zb_wait_trace "[0-9]+ item " 15
xdotool type --delay 60 "1"
xdotool key Escape
zb_wait_trace "screen summary.*Alunno Rossi Mario," 10
zb_wait_trace "practice keys [A-Z]"
keys=$(grep -E "practice keys" "$ZB_LOG" | tail -n 1)
summaries=$(grep -c "screen summary" "$ZB_LOG")
results=$(cat "$ZB_DIR/home/Quadernix/"* | md5sum)

zb_click_ui start
zb_point_at "Inserimento nome alunno"
zb_shot name-prompt
xdotool key Escape
zb_point_at "Scelta Livello"
zb_shot level-dialog
xdotool key Return
zb_wait_trace "message Nome o livello non corretto!"
zb_point_at "Zembrolle - Errore inserimento dati"
zb_shot refused-start
xdotool key Return
sleep 0.5
(($(grep -c "round start" "$ZB_LOG") == 1)) || fail "a round started without a name"
[[ $(cat "$ZB_DIR/home/Quadernix/"* | md5sum) == "$results" ]] || fail "a refused start wrote results"
[[ $(grep -E "practice keys" "$ZB_LOG" | tail -n 1) == "$keys" ]] ||
  fail "the keys to practise changed: $(grep -E "practice keys" "$ZB_LOG")"
(($(grep -c "screen summary" "$ZB_LOG") == summaries)) || fail "the summary changed"
kill -0 "$ZB_PID" || fail "the program ended"
echo "refused start: ok"
