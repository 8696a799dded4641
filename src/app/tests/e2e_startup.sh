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
kill "$ZB_PID"; wait "$ZB_PID" 2>/dev/null || true; ZB_PID=""

# A session bus that accepts and never answers does not keep the window
# off the screen (zb_launch waits 20 s for it).
python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8)
held = []
while True: held.append(s.accept()[0])
' "$ZB_DIR/bus" &
bus=$!
for _ in $(seq 50); do [[ -S "$ZB_DIR/bus" ]] && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS="unix:path=$ZB_DIR/bus" zb_launch
kill "$bus"
grep -q "session bus does not answer" "$ZB_LOG" || fail "no word of the silent bus"
echo "startup: ok"
