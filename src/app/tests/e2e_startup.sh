#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up finds the items' font, shows the instructions, creates the
# data-folder file once, and records nothing.
source "$(dirname "$0")/e2e_lib.sh"

# The items fall in "Courier New" bold: the set-up installs a font drawn to
# its metrics (fonts-liberation2), which the system gives for that name.
family=$(fc-match -f '%{family[0]}' 'Courier New:bold')
[[ "$family" == "Liberation Mono" ]] || fail "Courier New is drawn as $family: install fonts-liberation2"

zb_launch
zb_wait_trace "screen instructions"
zb_wait_trace "paint main"
zb_shot startup-main-window

expected="$ZB_DIR/home/Quadernix/"$'\r'
[[ "$(cat "$ZB_DIR/cwd/percorso.txt")" == "$expected" ]] || fail "percorso.txt holds $(od -c "$ZB_DIR/cwd/percorso.txt")"
[[ -z "$(ls "$ZB_DIR/home/Quadernix" 2>/dev/null)" ]] || fail "start-up wrote results"
grep -q "round start" "$ZB_LOG" && fail "a round started by itself"

# The quit button ends the program at once.
zb_click_ui quit
for _ in $(seq 50); do kill -0 "$ZB_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$ZB_PID" 2>/dev/null && fail "the quit button did not end the program"

# A second start keeps an edited data-folder file as it is.
printf 'edited\r\n' >"$ZB_DIR/cwd/percorso.txt"
zb_launch
zb_wait_trace "screen instructions"
[[ "$(cat "$ZB_DIR/cwd/percorso.txt")" == $'edited\r' ]] || fail "percorso.txt was rewritten"
echo "startup: ok"
