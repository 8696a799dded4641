#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's folder sits on a full disk: a round is kept on this computer
# and the summary says where; once there is room again, the next round
# delivers the kept record and then its own, each exactly once, in order.
source "$(dirname "$0")/e2e_lib.sh"
[[ $(id -u) -eq 0 ]] || { echo "needs root to mount a small file system: skipped"; exit 77; }

share="$ZB_DIR/share"
mkdir -p "$share"
mount -t tmpfs -o size=64k tmpfs "$share" || { echo "cannot mount a tmpfs: skipped"; exit 77; }
trap 'umount "$share" 2>/dev/null || umount -l "$share" 2>/dev/null; zb_cleanup' EXIT
data="$share/Quadernix"
mkdir -p "$data"
printf '%s\r\n' "$data/" >"$ZB_DIR/cwd/percorso.txt"
dd if=/dev/zero of="$share/riempimento" bs=1k count=128 2>/dev/null || true
kept="$ZB_DIR/home/.local/share/Zembrolle/Zembrolle/DaConsegnare"

zb_launch
zb_wait_trace "screen instructions"
zb_start_round "Rossi Mario"
zb_wait_trace "paint game"
sleep 1.5
# Escape ends the round when the falling item is done with.
xdotool key Escape
zb_wait_trace "round over" 15
zb_wait_trace "screen summary.*Alunno Rossi Mario.*ATTENZIONE: risultati salvati su questo PC in $kept" 10
sleep 0.5
zb_shot delivery-kept
[[ ! -s "$data/DatiZemb.txt" ]] || fail "the full disk took a record: $(cat -A "$data/DatiZemb.txt")"
grep -q "^Rossi Mario  " "$kept/DatiZemb.txt" || fail "not kept: $(cat -A "$kept/DatiZemb.txt" 2>&1)"

rm "$share/riempimento"
# The next waits see the second round's lines only (and where to click).
ui=$(grep -E "ui start" "$ZB_LOG" | tail -n 1)
printf '%s\n' "$ui" >"$ZB_LOG"
zb_start_round "Bianchi Anna"
zb_wait_trace "paint game" 10
sleep 1.5
xdotool key Escape
zb_wait_trace "screen summary.*Alunno Bianchi Anna.*Consegnato 1 turno rimasto su questo PC" 20
sleep 0.5
zb_shot delivery-delivered

for log in DatiZemb.txt DatiZemb.csv; do
  [[ $(wc -l <"$data/$log") -eq 3 ]] || fail "$log: $(cat -A "$data/$log")"
  [[ -e "$kept/$log" ]] && fail "$log still waits on this computer: $(cat -A "$kept/$log")"
done
sed -n 2p "$data/DatiZemb.txt" | grep -q "^Rossi Mario  " || fail "kept round not first: $(cat "$data/DatiZemb.txt")"
sed -n 3p "$data/DatiZemb.txt" | grep -q "^Bianchi Anna  " || fail "own round not second: $(cat "$data/DatiZemb.txt")"
sed -n 2p "$data/DatiZemb.csv" | grep -q "^Rossi Mario;" || fail "kept csv round not first: $(cat "$data/DatiZemb.csv")"
sed -n 3p "$data/DatiZemb.csv" | grep -q "^Bianchi Anna;" || fail "own csv round not second: $(cat "$data/DatiZemb.csv")"
echo "delivery: ok"
