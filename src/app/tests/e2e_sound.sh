#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window is silent after start-up while the sound is off; a round
# plays the falling tune and, when an item lands, the explosion, clearly
# audible at the master volume start-up leaves: neither the knob nor the
# sound server's volume is touched. The game's own tunes play from the
# renditions made when it was built, without the synthesizer.
source "$(dirname "$0")/e2e_lib.sh"

zb_launch
zb_wait_trace "screen instructions"
sleep 1
zb_record 3 "$ZB_DIR/idle.wav"
idle=$(zb_rms "$ZB_DIR/idle.wav")
awk -v r="$idle" 'BEGIN { exit !(r < 0.001) }' || fail "sound while the switch is off: RMS $idle"

zb_start_round "Verdi Luca"
# Nobody types: the first item falls for about three seconds, lands and explodes.
zb_record 7 "$ZB_DIR/round.wav"
round=$(zb_rms "$ZB_DIR/round.wav")
# -45 dBFS: a sound a pupil hears over a classroom's murmur.
dbfs=$(awk -v r="$round" 'BEGIN { if (r > 0) printf "%.1f", 20 * log(r) / log(10); else print "-inf" }')
awk -v r="$round" 'BEGIN { exit !(r > 10 ^ (-45 / 20)) }' ||
  fail "a round was not clearly audible: RMS $round ($dbfs dBFS)"
grep -q "status .* num. : 2" "$ZB_LOG" || fail "no item landed while recording"
if [[ -f "$(dirname "$ZB_EXE")/discesa01.flac" ]]; then
  for tune in trentatre discesa01; do
    grep -q "media ready $tune.mid rendered" "$ZB_LOG" || fail "$tune.mid did not play from its rendition"
  done
  ! grep -q "synth loading" "$ZB_LOG" || fail "the synthesizer was loaded for the game's own tunes"
  ! grep -q libfluidsynth "/proc/$ZB_PID/maps" || fail "FluidSynth's library was opened for the game's own tunes"
fi
echo "sound: ok (idle RMS $idle, round RMS $round, $dbfs dBFS)"
