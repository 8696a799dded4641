#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the audio layer's memory and processor figures, through a private
# PulseAudio server and through SDL's silent driver.
#
#   src/audio/player/tools/audio_benchmark.sh [BUILD-FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../../.." && pwd)
build=${1:-$root/build}
bench=$(find "$build" -name zb_audio_bench -type f -perm -u+x | head -n 1)
[[ -n "$bench" ]] || { echo "zb_audio_bench not built in $build" >&2; exit 1; }

source "$root/scripts/lib/session.sh"
zb_start_pulse
echo "== through PulseAudio (null sink)"
env -u SDL_AUDIODRIVER "$bench" "$root/media"
echo
echo "== through SDL's silent driver"
SDL_AUDIODRIVER=dummy "$bench" "$root/media"
