#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A pupil starts a round, types a wrong key and then the first item, lets
# the second land, types two wrong keys on the third and abandons it with
# Escape: the summary is on the main window, the round in both results logs,
# and its three items' characters once in the detailed log, as they went,
# with the same end.
source "$(dirname "$0")/e2e_lib.sh"

# fallen N: the item of the Nth fall, once it has started.
fallen() {
  zb_wait_trace " fall $1 " 15
  grep -E " fall $1 " "$ZB_LOG" | tail -n 1 | sed -E 's/.* fall [0-9]+ //'
}

zb_launch
zb_wait_trace "screen instructions"
zb_start_round "Rossi Mario"
zb_wait_trace "paint game"
# Digits never fall in the first level: each one is an error.
first=$(fallen 1)
xdotool type --delay 60 "1$first"
zb_wait_trace " fall end 1" 5
second=$(fallen 2)
zb_shot round-in-progress
zb_wait_trace " fall end 2" 15
third=$(fallen 3)
xdotool type --delay 60 "23"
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
# What became of each item: the first hit after one wrong key, the second
# landed untouched, the third cut short by Escape after two wrong keys.
[[ $(wc -l <<<"$rows") -eq 3 ]] || fail "not three rows: $rows"
expect_row() {  # expect_row N ITEM OUTCOME STATE MILLIS-REGEX WRONG
  local row; row=$(awk -F';' -v n="$1" '$8 == n' <<<"$rows" | tr -d '\r')
  IFS=';' read -r _ _ _ _ _ _ _ number fall item outcome char pos state millis wrong <<<"$row"
  [[ $item == "$2" && $char == "$2" && $pos == 1 && $outcome == "$3" && $state == "$4" &&
     $millis =~ ^$5$ && $wrong == "$6" ]] || fail "item $1: $row"
  [[ $fall =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}$ ]] || fail "fall start: $row"
}
expect_row 1 "$first" colpito battuto "[1-9][0-9]*" 1
expect_row 2 "$second" atterrato "non battuto" "" ""
expect_row 3 "$third" interrotto "non battuto" "" 23
echo "round: ok"
