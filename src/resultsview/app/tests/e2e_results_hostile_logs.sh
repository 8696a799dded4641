#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's view follows a log that turns hostile: a line of 100 MB,
# NUL bytes, UTF-8 lines among Windows-1252 ones, the file cut short, then
# a pipe and a folder in its place. After each the view still answers (the
# next round appended shows up), the status bar says what it skipped, and
# its memory stays far below the size of the long line.
#   e2e_results_hostile_logs.sh RESULTS_VIEW SHOTS
source "$(dirname "$0")/../../../app/tests/e2e_lib.sh"

# Generous: what reading the log may add to the open window, far below the
# line's size.
MAX_GROWTH_KB=$((60 * 1024))
LONG_LINE_BYTES=100000000

lab="$ZB_DIR/lab"
mkdir -p "$lab"
log="$lab/DatiZemb.csv"
header='Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento'
today=$(date +%m-%d-%Y)
# round NAME POINTS: one round's line, as the game writes it.
round() { printf '%s;Liv.1 - 1 LETTERA MAIUSCOLA; %d; 2;%s 09:%02d:00; 40\r\n' "$1" "$2" "$today" $(($2 % 60)); }
{ printf '%s\r\n' "$header"; round "Rossi Mario" 1; round "Bianchi Luca" 2; } >"$log"

: >"$ZB_LOG"
(cd "$ZB_DIR/cwd" && HOME="$ZB_DIR/home" QT_LOGGING_RULES="zembrolle.trace.debug=true" \
   ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=4" \
   exec "$ZB_EXE" "$log" >>"$ZB_LOG" 2>&1) &
ZB_PID=$!
zb_wait_trace "results ui start" 20

# rounds N [SECONDS]: the view shows N rounds in all.
rounds() { zb_wait_trace "results view [0-9]+ pupils $1 rounds" "${2:-10}"; }
# status REGEX: the status bar's latest text matches.
status() {
  local deadline=$((SECONDS + 10))
  until grep "results status" "$ZB_LOG" | tail -n 1 | grep -qE "$1"; do
    kill -0 "$ZB_PID" 2>/dev/null || fail "the view ended while waiting for the status '$1'"
    ((SECONDS < deadline)) || fail "status: no '$1' in: $(grep "results status" "$ZB_LOG" | tail -n 1)"
    sleep 0.1
  done
}
hwm_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$ZB_PID/status"; }
zb_wait_trace "results view 2 pupils 2 rounds"
status "righe non lette: 0"
start_kb=$(hwm_kb)
echo "memory at start: $start_kb kB"

# A line of 100 MB, written while the view follows the log, then a round.
{ head -c "$LONG_LINE_BYTES" /dev/zero | tr '\0' 'x'; printf '\r\n'; round "Verdi Anna" 3; } >>"$log"
rounds 3 30
hwm=$(hwm_kb)
echo "memory after a line of $LONG_LINE_BYTES bytes: $hwm kB"
((hwm - start_kb < MAX_GROWTH_KB)) || fail "the view's memory reached $hwm kB reading one long line"
status "righe non lette: 1 \(1 troppo lunga, saltata\)"
view=$(zb_window "Zembrolle - Risultati della classe")
import -window "$view" "$ZB_SHOTS/results-hostile-long-line.png"

# NUL bytes: a hole left before a round, a line of them, one inside a name.
{ head -c 4096 /dev/zero; round "Rossi Mario" 4; head -c 100 /dev/zero; printf '\r\n'
  printf 'Ro\0ssi;Liv.1 - a; 5; 0;%s 10:00:00; 40\r\n' "$today"; round "Bianchi Luca" 6; } >>"$log"
rounds 5
status "righe non lette: 3 "

# One pupil, whether the line is in UTF-8 or in Windows-1252.
{ round $'Nicol\xc3\xb2 Ren\xc3\xa9' 7; round $'Nicol\xf2 Ren\xe9' 8; } >>"$log"
zb_wait_trace "results view 4 pupils 7 rounds"

# Cut short while followed: read again from the start.
{ printf '%s\r\n' "$header"; round "Neri Carla" 9; } >"$log.new" && mv "$log.new" "$log"
zb_wait_trace "results view 1 pupils 1 rounds"
status "righe non lette: 0"

# A pipe in the log's place, with no writer: never waited on.
rm "$log"; mkfifo "$log"
status "non è un file: $log"
rm "$log"; { printf '%s\r\n' "$header"; round "Neri Carla" 10; round "Gialli Ugo" 11; } >"$log"
zb_wait_trace "results view 2 pupils 2 rounds" 10 2

# A folder in its place.
rm "$log"; mkdir "$log"
status "non è un file: $log"
rmdir "$log"; { printf '%s\r\n' "$header"; round "Neri Carla" 12; } >"$log"
zb_wait_trace "results view 1 pupils 1 rounds" 10 2
status "righe non lette: 0"

kill -0 "$ZB_PID" 2>/dev/null || fail "the view ended"
echo "memory at the end: $(hwm_kb) kB"
echo "results view, hostile logs: ok"
