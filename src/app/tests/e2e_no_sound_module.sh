#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program without its sound module (copied away from it) says why it is
# silent, starts, and plays a round without sound.
source "$(dirname "$0")/e2e_lib.sh"

for installed in /usr/lib/*/zembrolle/zembrolle-sound.so /usr/lib/zembrolle/zembrolle-sound.so; do
  [[ -e $installed ]] && { echo "an installed sound module ($installed) would be found: skipped"; exit 77; }
done
mkdir -p "$ZB_DIR/bin"
cp "$ZB_EXE" "$ZB_DIR/bin/zembrolle"
ZB_EXE="$ZB_DIR/bin/zembrolle"
zb_launch
zb_wait_trace "sound module missing: .*bin/zembrolle-sound.so: not found" 10
grep -q "No sound, the game plays silent:" "$ZB_LOG" || fail "the missing module is not reported on the standard error"
zb_wait_trace "screen instructions"
zb_start_round "Neri Ada"
zb_wait_trace "paint game"
sleep 6  # long enough for the first item to land and explode
xdotool key Escape
zb_wait_trace "round over" 5
zb_wait_trace "screen summary" 5
grep -q "status .* num. : [2-9]" "$ZB_LOG" || fail "the round stalled without sound"
echo "no sound module: ok"
