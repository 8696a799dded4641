#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With no sound server at all the program says it finds no mixer, starts,
# and plays a round silently.
source "$(dirname "$0")/e2e_lib.sh"

export XDG_RUNTIME_DIR="$ZB_DIR/no-runtime"; mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER
: >"$ZB_LOG"
(cd "$ZB_DIR/cwd" && HOME="$ZB_DIR/home" QT_LOGGING_RULES="zembrolle.trace.debug=true" \
   exec "$ZB_EXE" >>"$ZB_LOG" 2>&1) &
ZB_PID=$!
zb_wait_trace "message Non trovo il mixer." 20
zb_point_at "Zembrolle"
zb_shot no-mixer-message
xdotool key Return
zb_wait_trace "ui start"
zb_wait_trace "screen instructions"
zb_start_round "Neri Ada"
zb_wait_trace "paint game"
sleep 6  # long enough for the first item to land and explode
xdotool key Escape
zb_wait_trace "round over" 5
zb_wait_trace "screen summary" 5
grep -q "status .* num. : [2-9]" "$ZB_LOG" || fail "the round stalled without sound"

# The session ends while that message still waits for the pupil, before
# the program's main loop runs: the program ends all the same.
kill -TERM "$ZB_PID"; wait "$ZB_PID" || fail "the first program ended with status $?"
: >"$ZB_LOG"
(cd "$ZB_DIR/cwd" && HOME="$ZB_DIR/home" QT_LOGGING_RULES="zembrolle.trace.debug=true" \
   exec "$ZB_EXE" >>"$ZB_LOG" 2>&1) &
ZB_PID=$!
zb_wait_trace "message Non trovo il mixer." 20
kill -TERM "$ZB_PID"
for _ in $(seq 100); do kill -0 "$ZB_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$ZB_PID" 2>/dev/null && fail "SIGTERM while the start-up's message was up did not end the program"
status=0; wait "$ZB_PID" || status=$?
ZB_PID=""
((status == 0)) || fail "ended by SIGTERM at start-up with status $status"
zb_own_leaks && fail "the program leaked memory of its own"
echo "no sound server: ok"
