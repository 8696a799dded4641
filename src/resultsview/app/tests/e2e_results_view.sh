#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher opens the results view on the lab's folder; pupils play rounds
# of the game into it meanwhile. Each round appears in the open view, and
# the summary and the report the view writes hold it.
#   e2e_results_view.sh RESULTS_VIEW GAME SHOTS
VIEWER=${1:?results view}
shift
source "$(dirname "$0")/../../../app/tests/e2e_lib.sh"

lab="$ZB_DIR/lab"
mkdir -p "$lab"
printf '%s\r\n' "$lab/" >"$ZB_DIR/cwd/percorso.txt"

# Earlier lessons: a few rounds a day over the past days, two levels.
day() { date -d "$1 days ago" +%m-%d-%Y; }
{
  printf 'Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r\n'
  for d in 6 5 4 3 2 1; do
    printf 'Bianchi Luca;Liv.1 - 1 LETTERA MAIUSCOLA; %d; %d;%s 09:%02d:00; 40\r\n' \
      $((900 + (6 - d) * 150)) $((12 - 2 * (6 - d) / 2)) "$(day $d)" $((10 + d))
    printf 'Rossi Mario;Liv.%d - x; %d; %d;%s 10:%02d:00; 40\r\n' \
      $((d > 3 ? 1 : 3)) $((700 + (6 - d) * 90)) $((9 - (6 - d))) "$(day $d)" $((20 + d))
  done
} >"$lab/DatiZemb.csv"
old_rounds=12

VIEW_LOG="$ZB_DIR/viewer.log"
(cd "$ZB_DIR/cwd" && HOME="$ZB_DIR/home" QT_LOGGING_RULES="zembrolle.trace.debug=true" \
   exec "$VIEWER" >>"$VIEW_LOG" 2>&1) &
VIEW_PID=$!
trap 'kill "$VIEW_PID" 2>/dev/null || true; zb_cleanup' EXIT

wait_view() {
  local deadline=$((SECONDS + ${2:-10}))
  until grep -qE "$1" "$VIEW_LOG"; do
    kill -0 "$VIEW_PID" 2>/dev/null || fail "results view ended while waiting for '$1': $(tail -5 "$VIEW_LOG")"
    ((SECONDS < deadline)) || fail "results view: no '$1' within ${2:-10} s: $(tail -5 "$VIEW_LOG")"
    sleep 0.1
  done
}
wait_view "results ui start" 20
wait_view "results view 2 pupils $old_rounds rounds"

# The game starts after the view, so its windows are above it.
zb_launch
zb_wait_trace "screen instructions"
# play_round NAME N: the N-th round of this game, abandoned after two errors.
play_round() {
  zb_start_round "$1"
  sleep 1.5
  xdotool type --delay 60 "12"
  xdotool key Escape
  zb_wait_trace "round over" 10 "$2"
  zb_wait_trace "screen summary.*Alunno $1," 5
}
play_round "Rossi Mario" 1
wait_view "results view 2 pupils $((old_rounds + 1)) rounds" 5
play_round "Verdi Anna" 2
wait_view "results view 3 pupils $((old_rounds + 2)) rounds" 5
grep "results live" "$VIEW_LOG" | sed 's/^/view: /'

# The game closes; the view is looked at as the teacher sees it.
kill "$ZB_PID"; wait "$ZB_PID" 2>/dev/null || true; ZB_PID=""
sleep 1
view=$(zb_window "Zembrolle - Risultati della classe")
import -window "$view" "$ZB_SHOTS/results-class-view.png"
eval "$(xdotool getwindowgeometry --shell "$view")"
xdotool mousemove $((X + 200)) $((Y + 300))
xdotool key Down
sleep 1
import -window "$view" "$ZB_SHOTS/results-pupil-charts.png"

summary="$ZB_DIR/summary.csv"
"$VIEWER" --export-summary "$summary" "$lab" 2>"$ZB_DIR/summary.err" ||
  fail "export: $(cat "$ZB_DIR/summary.err")"
grep -q "^Righe non lette: 0$" "$ZB_DIR/summary.err" || fail "export: $(cat "$ZB_DIR/summary.err")"
today=$(date +%d/%m/%Y)
cr=$'\r'
# The rounds played here were left with Escape: counted as abandoned, out
# of the means and of the level reached.
grep -qE "^Rossi Mario;7;1;$today [0-9:]{8};[0-9-]+;[0-9,-]+;[0-9,]+;3${cr}\$" "$summary" ||
  fail "summary, Rossi Mario: $(cat -A "$summary")"
grep -qE "^Verdi Anna;1;1;$today [0-9:]{8};[0-9-]+;;;${cr}\$" "$summary" ||
  fail "summary, Verdi Anna: $(cat -A "$summary")"
# The printed report of the same folder, as pictures of its pages.
"$VIEWER" --pdf "$ZB_SHOTS/results-report.pdf" "$lab" 2>"$ZB_DIR/pdf.err" ||
  fail "report: $(cat "$ZB_DIR/pdf.err")"
rm -f "$ZB_SHOTS"/results-report-*.png
pdftoppm -r 60 -png "$ZB_SHOTS/results-report.pdf" "$ZB_SHOTS/results-report" ||
  fail "report: pages not drawn"
pdftotext "$ZB_SHOTS/results-report.pdf" - | grep -q "^Verdi Anna" || fail "report: no row for Verdi Anna"
echo "results view: ok"
