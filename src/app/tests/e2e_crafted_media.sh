#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The media files are looked for first in the folder the game starts in,
# which pupils can write to. Crafted ones there (a song with a million
# note-ons at one instant, a sound file whose header claims four billion
# frames under the falling tune's name, a FLAC at an absurd rate as the
# explosion) cost the game nothing it cannot afford: with its address space
# limited it starts, plays a round in which the falling tune and the
# explosion are silent, and records the round once. The crafted song is
# parsed away from the window: the start-up goes on while it is read.
source "$(dirname "$0")/e2e_lib.sh"

crafted="$(dirname "$0")/../../../fuzz/regressions"
cp "$crafted/midi_song/dense-note-ons-4mib.mid" "$ZB_DIR/cwd/trentatre.mid"
cp "$crafted/sound_clip/aifc-four-billion-frames.aifc" "$ZB_DIR/cwd/discesa01.mid"
cp "$crafted/sound_clip/flac-655350hz-1ch-59s-silence.flac" "$ZB_DIR/cwd/Esplosione15.wav"

# AddressSanitizer reserves terabytes of address space for itself, so the
# limit applies to the plain build only.
if ! grep -q libasan <<<"$(ldd "$ZB_EXE")"; then  # not a pipe: grep -q would end ldd early
  ulimit -v $((8 * 1024 * 1024))
fi

zb_launch
zb_wait_trace "screen instructions"
zb_wait_trace "media (ready|silent) trentatre.mid" 60
order=$(grep -noE "startup players ready|media (ready|silent) trentatre.mid" "$ZB_LOG" | head -n 1)
[[ $order == *"startup players ready"* ]] || fail "the start-up waited for the crafted song: $order"
loading=$(grep -m1 "media loading trentatre.mid" "$ZB_LOG" | grep -oE "[0-9]{6,}" | head -n 1)
ready=$(grep -m1 -E "media (ready|silent) trentatre.mid" "$ZB_LOG" | grep -oE "[0-9]{6,}" | head -n 1)
went_on=$(grep -m1 "startup players ready" "$ZB_LOG" | grep -oE "[0-9]{6,}" | head -n 1)
xdotool mousemove $(zb_ui knob) click --repeat 25 --delay 20 4
zb_wait_trace "trace: [0-9]+ knob 100$"

zb_start_round "Bianchi Anna"
# Nobody types: the first item falls, lands and explodes, all in silence.
zb_record 7 "$ZB_DIR/round.wav"
round=$(zb_rms "$ZB_DIR/round.wav")
grep -q "status .* num. : 2" "$ZB_LOG" || fail "no item landed while recording"
awk -v r="$round" 'BEGIN { exit !(r < 0.001) }' || fail "crafted files made a sound: RMS $round"
xdotool key Escape
zb_wait_trace "round over" 10
zb_wait_trace "screen summary.*Alunno Bianchi Anna" 10
sleep 0.5
zb_shot crafted-media-summary
kill -0 "$ZB_PID" 2>/dev/null || fail "the program ended"

data="$ZB_DIR/home/Quadernix"
[[ $(grep -c "^Bianchi Anna " "$data/DatiZemb.txt") -eq 1 ]] || fail "text log: $(cat "$data/DatiZemb.txt")"
[[ $(grep -c "^Bianchi Anna;" "$data/DatiZemb.csv") -eq 1 ]] || fail "csv log: $(cat "$data/DatiZemb.csv")"
echo "crafted media: ok (round RMS $round, crafted song read in $(((ready - loading) / 1000)) ms" \
  "beside the window, start-up went on after $(((went_on - loading) / 1000)) ms)"
