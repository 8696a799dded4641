#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A school that puts a tune of its own in place of the falling tune, in the
# folder the game starts in, hears it: the rendition of the game's own tune
# left beside it is of other bytes, so the new MIDI file goes through the
# synthesizer, loaded for it alone, and is heard while the first item falls,
# before anything lands.
source "$(dirname "$0")/e2e_lib.sh"

media="$(dirname "$0")/../../../media"
cp "$media/trentatre.mid" "$ZB_DIR/cwd/discesa01.mid"
rendition="$(dirname "$ZB_EXE")/discesa01.flac"
[[ -f "$rendition" ]] && cp "$rendition" "$ZB_DIR/cwd/discesa01.flac"

zb_launch
zb_wait_trace "screen instructions"
zb_start_round "Neri Sara"
zb_wait_trace "media (ready|silent) discesa01.mid" 10
grep -q "media ready discesa01.mid synthesized" "$ZB_LOG" || fail "the school's tune is not synthesized"
grep -q "synth loading" "$ZB_LOG" || fail "the synthesizer was not loaded"
grep -q libfluidsynth "/proc/$ZB_PID/maps" || fail "FluidSynth's library was not opened"
zb_wait_trace "trace: [0-9]+ item " 10
# The item lands about three seconds after it starts: the explosion is not recorded.
zb_record 2.5 "$ZB_DIR/fall.wav"
grep -q "status .* num. : 2" "$ZB_LOG" && fail "an item landed while recording"
fall=$(zb_rms "$ZB_DIR/fall.wav")
dbfs=$(awk -v r="$fall" 'BEGIN { if (r > 0) printf "%.1f", 20 * log(r) / log(10); else print "-inf" }')
# The school's tune is quieter than the game's own; silence is far below this.
awk -v r="$fall" 'BEGIN { exit !(r > 10 ^ (-55 / 20)) }' ||
  fail "the school's tune was not heard: RMS $fall ($dbfs dBFS)"
echo "replaced tune: ok (falling RMS $fall, $dbfs dBFS)"
