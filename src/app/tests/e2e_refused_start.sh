#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cancel in the name prompt refuses the start with a message and changes nothing.
source "$(dirname "$0")/e2e_lib.sh"

zb_launch
zb_wait_trace "screen instructions"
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
grep -q "round start" "$ZB_LOG" && fail "a round started without a name"
[[ -z "$(ls "$ZB_DIR/home/Quadernix" 2>/dev/null)" ]] || fail "a refused start wrote results"
kill -0 "$ZB_PID" || fail "the program ended"
echo "refused start: ok"
