#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A pupil starts a round, types, abandons it with Escape and finds the
# summary on the main window and the round in both results logs.
source "$(dirname "$0")/e2e_lib.sh"

zb_launch
zb_wait_trace "screen instructions"
zb_start_round "Rossi Mario"
zb_wait_trace "paint game"
sleep 1.5
zb_shot round-in-progress
# Digits never fall in the first level: each one is an error.
xdotool type --delay 60 "123"
zb_wait_trace "status err.: 0003 " 5
xdotool key Escape
zb_wait_trace "round over" 5
zb_wait_trace "screen summary.*Alunno Rossi Mario,   l'esercizio è finito !" 5
sleep 0.5
zb_shot round-summary

data="$ZB_DIR/home/Quadernix"
[[ $(wc -l <"$data/DatiZemb.txt") -eq 2 ]] || fail "text log: $(cat -A "$data/DatiZemb.txt")"
grep -q "^Rossi Mario  .*Err: 4 " "$data/DatiZemb.txt" || fail "text log record: $(cat "$data/DatiZemb.txt")"
grep -q "^Rossi Mario;Liv.1 - 1 LETTERA MAIUSCOLA; [0-9]*; 4;" "$data/DatiZemb.csv" || fail "csv record: $(cat "$data/DatiZemb.csv")"
echo "round: ok"
