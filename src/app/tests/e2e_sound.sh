#!/usr/bin/env bash
# The main window is silent after start-up while the sound is off; a round
# plays the falling tune and, when an item lands, the explosion.
source "$(dirname "$0")/e2e_lib.sh"

zb_launch
zb_wait_trace "screen instructions"
# Start-up leaves the master volume at 10/150, which the server plays
# almost inaudibly: the teacher turns the knob up to its top first.
xdotool mousemove $(zb_ui knob) click --repeat 25 --delay 20 4
zb_wait_trace "trace: [0-9]+ knob 100$"
sleep 1
zb_record 3 "$ZB_DIR/idle.wav"
idle=$(zb_rms "$ZB_DIR/idle.wav")
awk -v r="$idle" 'BEGIN { exit !(r < 0.001) }' || fail "sound while the switch is off: RMS $idle"

zb_start_round "Verdi Luca"
# Nobody types: the first item falls for about three seconds, lands and explodes.
zb_record 7 "$ZB_DIR/round.wav"
round=$(zb_rms "$ZB_DIR/round.wav")
awk -v r="$round" 'BEGIN { exit !(r > 0.005) }' || fail "a round made no sound: RMS $round"
grep -q "status .* num. : 2" "$ZB_LOG" || fail "no item landed while recording"
echo "sound: ok (idle RMS $idle, round RMS $round)"
