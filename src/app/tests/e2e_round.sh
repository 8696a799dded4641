#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A pupil starts a round, types, abandons it with Escape and finds the
# summary on the main window and the round in both results logs, and its
# items' characters once in the detailed log, with the same end.
source "$(dirname "$0")/e2e_lib.sh"

zb_launch
zb_wait_trace "screen instructions"
zb_start_round "Rossi Mario"
zb_wait_trace "paint game"
sleep 1.5
zb_shot round-in-progress
# Digits never fall in the first level: each one is an error.
xdotool type --delay 60 "123"
zb_wait_trace "status err.: 0003 " 5
# Escape while an item falls: on a busy machine the first one may have
# landed by now, so it comes as the second one starts.
zb_wait_trace "trace: [0-9]+ item " 15 2
xdotool key Escape
zb_wait_trace "round over" 5
zb_wait_trace "screen summary.*Alunno Rossi Mario,   l'esercizio è finito !" 5
sleep 0.5
zb_shot round-summary

data="$ZB_DIR/home/Quadernix"
[[ $(wc -l <"$data/DatiZemb.txt") -eq 2 ]] || fail "text log: $(cat -A "$data/DatiZemb.txt")"
grep -q "^Rossi Mario  .*Err: 4 " "$data/DatiZemb.txt" || fail "text log record: $(cat "$data/DatiZemb.txt")"
grep -q "^Rossi Mario;Liv.1 - 1 LETTERA MAIUSCOLA; [0-9]*; 4;" "$data/DatiZemb.csv" || fail "csv record: $(cat "$data/DatiZemb.csv")"

# The detailed log: a header, then the rows of this one round, abandoned.
detail="$data/DatiZembDettaglio.csv"
cp "$detail" "$ZB_SHOTS/round-detail.csv" 2>/dev/null || true
head -1 "$detail" | grep -q "^Turno;PC;Nome alunno;Esercizio;.*;Tasti sbagliati"$'\r'"$" ||
  fail "detailed log header: $(head -1 "$detail" | cat -A)"
rows=$(tail -n +2 "$detail")
[[ -n $rows ]] || fail "no detailed rows: $(cat -A "$detail")"
[[ $(cut -d';' -f1 <<<"$rows" | sort -u | wc -l) -eq 1 ]] || fail "not one round: $rows"
[[ -z $(sort <<<"$rows" | uniq -d) ]] || fail "a row twice: $rows"
# The other logs' end, month-day-year, is the detailed log's, year-month-day.
ended=$(sed -n 's/^Rossi Mario;[^;]*;[^;]*;[^;]*;\([0-9-]*\) \([0-9:]*\);.*/\1 \2/p' "$data/DatiZemb.csv")
iso_end=$(awk '{split($1, d, "-"); print d[3] "-" d[1] "-" d[2] " " $2}' <<<"$ended")
while IFS= read -r row; do
  IFS=';' read -r _ pc name exercise _ end abandoned _ _ _ outcome _ <<<"$row"
  [[ $pc == "$(hostname)" && $name == "Rossi Mario" && $exercise == "Liv.1 - 1 LETTERA MAIUSCOLA" &&
     $end == "$iso_end" && $abandoned == $'s\xEC' ]] || fail "detailed row: $row (end $iso_end)"
  [[ $outcome =~ ^(colpito|atterrato|interrotto)$ ]] || fail "outcome: $row"
done <<<"$rows"
tail -1 <<<"$rows" | grep -q ";interrotto;" || fail "the item Escape cut short: $rows"
echo "round: ok"
