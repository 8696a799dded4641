#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Through a real sound server a sound is heard soon after the program
# starts it and falls silent soon after it is stopped, and a sound started
# again at its end (as the music is) starts again without a gap, although
# the output keeps a fifth of a second queued: what is queued is written
# over. The game's rendered music, and a school's own MIDI tune, synthesized.
# And what is written over joins what was queued: a smooth wave played
# while another sound starts and stops every 40 ms is heard whole, every
# sample once and in its place.
#
#   sound_delay_e2e.sh ZB_SOUND_DELAY EXPLOSION RENDERED-MUSIC MIDI-MUSIC SESSION-SCRIPT
set -euo pipefail
tool=$1
explosion=$2
rendered=$3
midi=$4
session=$5

source "$session"
unset SDL_AUDIODRIVER
if ! zb_start_pulse; then
  for _ in $(seq 250); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || { echo "FAIL: the sound server did not start" >&2; exit 1; }
fi

# Within this many milliseconds, as the median of five (a frame is 17 ms;
# a sound that waited behind the queue would come 120 ms or more late).
check() {
  local what=$1 music=$2 bound=$3 out
  echo "== $what"
  out=$("$tool" --times 5 "$explosion" "$music") || { echo "$out"; echo "FAIL: $what: a sound was not heard" >&2; exit 1; }
  echo "$out"
  grep -q '^output: pulseaudio' <<<"$out" || { echo "FAIL: $what: not through the sound server" >&2; exit 1; }
  read -r start stop restart < <(awk '/^median/ {print $3, $5, $7}' <<<"$out")
  awk -v s="$start" -v t="$stop" -v b="$bound" 'BEGIN { exit !(s >= 0 && s <= b && t >= 0 && t <= b) }' ||
    { echo "FAIL: $what: heard $start ms after a start, $stop ms after a stop (at most $bound)" >&2; exit 1; }
  awk -v r="$restart" 'BEGIN { exit !(r > -20 && r <= 40) }' ||
    { echo "FAIL: $what: $restart ms of silence between an end and its new start (at most 40)" >&2; exit 1; }
}

work=$(mktemp -d)
zb_session_dirs+=("$work")
/usr/bin/python3 - "$work" <<'PY'
import struct, sys, wave
def clip(name, values):
    with wave.open(f"{sys.argv[1]}/{name}", "wb") as w:
        w.setnchannels(1); w.setsampwidth(2); w.setframerate(44100)
        w.writeframes(struct.pack(f"<{len(values)}h", *values))
# A triangle rising and falling by 4 a sample from silence to silence,
# eleven times: no step larger anywhere.
clip("smooth.wav", [(p * 4 - 16000) if p < 8000 else (16000 - (p - 8000) * 4)
                    for p in ((i + 4000) % 16000 for i in range(11 * 16000 + 1))])
clip("silent.wav", [0] * (44100 * 3 // 10))
PY
echo "== written over, seamless"
out=$("$tool" --seamless "$work/smooth.wav" "$work/silent.wav") || { echo "$out"; echo "FAIL: not heard whole" >&2; exit 1; }
echo "$out"

check "the game's rendered music" "$rendered" 60
# The synthesizer cannot render again what it queued; the queue is
# shortened for it, to what the other output keeps.
check "a school's own tune, synthesized" "$midi" 110
echo "PASS"
