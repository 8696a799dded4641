#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A pupil plays a round on the real game with known keys: a wrong key, then
# the item, for three items, and Escape while the fourth falls. The key
# table the results view exports from the detailed log counts exactly that:
# each letter expected and typed once per item, one error each, and nothing
# of the item Escape cut short.
#   e2e_export_keys.sh RESULTS_VIEW GAME SHOTS
VIEWER=${1:?results view}
shift
source "$(dirname "$0")/../../../app/tests/e2e_lib.sh"

# item N: the text of the N-th item the game traced as it started to fall.
item() { grep -E "[0-9]+ item " "$ZB_LOG" | sed -n "${1}p" | sed 's/.* item //'; }

zb_launch
zb_wait_trace "screen instructions"
zb_start_round "Verdi Anna"
typed=()
for n in 1 2 3; do
  zb_wait_trace "[0-9]+ item " 15 "$n"
  text=$(item "$n")
  [[ $text =~ ^[A-Z]$ ]] || fail "item $n of level 1 is '$text'"
  # A digit never falls in the first level: it is a wrong key.
  xdotool type --delay 80 "1"
  xdotool type --delay 80 "${text,,}"
  typed+=("$text")
done
zb_wait_trace "[0-9]+ item " 15 4
xdotool key Escape
zb_wait_trace "round over" 10
kill "$ZB_PID"; wait "$ZB_PID" 2>/dev/null || true; ZB_PID=""

data="$ZB_DIR/home/Quadernix"
out="$ZB_DIR/keys.csv"
"$VIEWER" --export-keys "$out" "$data" || fail "export: exit $?"
cp "$out" "$ZB_SHOTS/export-keys.csv" 2>/dev/null || true

header=$'Alunno;Carattere;Attesi;Giusti;Mancati;Errori;Tempo medio (ms)\r'
[[ $(head -1 "$out") == "$header" ]] || fail "header: $(head -1 "$out" | cat -A)"
# Each letter: expected and typed once per item it was, one wrong key each.
expected=$(printf '%s\n' "${typed[@]}" | sort | uniq -c |
  awk '{printf "Verdi Anna;%s;%d;%d;0;%d\n", $2, $1, $1, $1}')
actual=$(tail -n +2 "$out" | tr -d '\r' | cut -d';' -f1-6)
[[ $actual == "$expected" ]] || fail "rows:
$actual
expected:
$expected"
# The mean time to the right key is a whole number of milliseconds.
tail -n +2 "$out" | tr -d '\r' | cut -d';' -f7 | grep -qvE '^[0-9]+$' && fail "times: $(cat "$out")"
# The open view reads the same detailed log beside its window.
VIEW_LOG="$ZB_DIR/viewer.log"
(cd "$ZB_DIR/cwd" && HOME="$ZB_DIR/home" QT_LOGGING_RULES="zembrolle.trace.debug=true" \
   exec "$VIEWER" "$data" >>"$VIEW_LOG" 2>&1) &
ZB_PID=$!
ZB_LOG=$VIEW_LOG
zb_wait_trace "results keys 1 pupils ready" 20
kill "$ZB_PID"; wait "$ZB_PID" 2>/dev/null || true; ZB_PID=""
echo "export keys: ok"
