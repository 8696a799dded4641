#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up sets the master volume to the loudness of 10/150 of its magnitude,
# 20·log10(10/150) = -23.5 dB; the knob then sets the loudness of its own
# position.
source "$(dirname "$0")/e2e_lib.sh"

sink_db() { pactl get-sink-volume zsink | awk 'NR == 1 { print $(NF - 1) }'; }
meant_db() { awk -v p="$1" 'BEGIN { printf "%.2f", 20 * log(p / 150) / log(10) }'; }
within_1db() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; exit !(d <= 1 && d >= -1) }'; }
pactl set-sink-volume zsink 65536
amixer -D default sget Master | grep -q "Limits: Playback" || fail "no ALSA Master on the test server"

zb_launch
zb_wait_trace "screen instructions"
started=$(sink_db)
within_1db "$started" -23.52 || fail "after start-up the sink is at $started dB, not -23.5 dB"

# Turning the knob with the mouse wheel sets the loudness of its position.
pos=$(zb_ui knob)
xdotool mousemove $pos click 4
zb_wait_trace "trace: [0-9]+ knob [1-9][0-9]*$"
knob=$(grep -E "trace: [0-9]+ knob [0-9]+$" "$ZB_LOG" | tail -n 1 | awk '{print $NF}')
sleep 0.3
turned=$(sink_db)
within_1db "$turned" "$(meant_db "$knob")" ||
  fail "knob $knob gave $turned dB, not $(meant_db "$knob") dB"
echo "volume: ok (start-up $started dB; knob $knob -> $turned dB)"
