#!/usr/bin/env bash
# Start-up sets the master volume to 10/150 of its range; the knob then sets it.
source "$(dirname "$0")/e2e_lib.sh"

sink_volume() { pactl get-sink-volume zsink | awk 'NR == 1 { print $3 }'; }
pactl set-sink-volume zsink 65536
range=$(amixer -D default sget Master | sed -nE 's/.*Limits: Playback ([0-9]+) - ([0-9]+).*/\2/p')
[[ -n "$range" ]] || fail "no ALSA Master on the test server"

zb_launch
zb_wait_trace "screen instructions"
expected=$(( (10 * range + 75) / 150 ))
[[ $(sink_volume) -eq $expected ]] || fail "after start-up the volume is $(sink_volume), not $expected"

# Turning the knob up with the mouse wheel sets the volume in proportion.
pos=$(zb_ui knob)
xdotool mousemove $pos click 4
zb_wait_trace "trace: [0-9]+ knob [1-9][0-9]*$"
knob=$(grep -E "trace: [0-9]+ knob [0-9]+$" "$ZB_LOG" | tail -n 1 | awk '{print $NF}')
sleep 0.3
expected=$(( (knob * range * 2 + 150) / 300 ))
actual=$(sink_volume)
(( actual >= expected - 1 && actual <= expected + 1 )) || fail "knob $knob gave $actual, not $expected"
echo "volume: ok (knob $knob -> $actual of $range)"
