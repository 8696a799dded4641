#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Rounds kept on this computer, with the real program:
#  1. the data-folder file names the very folder where rounds are kept: two
#     rounds appear once each in each log (in the detailed log, each
#     round's rows once), and the quit button ends the
#     program at once; a round an earlier version left for the teacher to
#     fetch by hand stays where it is and is mentioned once;
#  2. that folder refuses record locks (a network home without a lock
#     daemon): the round is kept there all the same, and the next start
#     delivers it once;
#  3. another computer holds the teacher's log for ever: quitting right
#     after the round still ends the program within 2 s, the round is kept,
#     and the next start delivers it once;
#  4. the teacher's share stops answering while the round is written to it
#     (a write that never returns), and a second round is played behind it:
#     the quit button still ends the program within 2 s, both rounds are
#     kept, and the next start delivers each once, in every log.
source "$(dirname "$0")/e2e_lib.sh"
shim=${3:?preloaded library that refuses record locks}
hung_shim=${4:?preloaded library whose writes under a folder never return}
# A sanitizer build's runtime must come first among preloaded libraries.
asan_runtime=$(ldd "$ZB_EXE" | awk '/libasan/ {print $3; exit}')
[[ -z "$asan_runtime" ]] || shim="$asan_runtime:$shim"
[[ -z "$asan_runtime" ]] || hung_shim="$asan_runtime:$hung_shim"
kept="$ZB_DIR/home/.local/share/Zembrolle/Zembrolle/DaConsegnare"
data="$ZB_DIR/Quadernix"
mkdir -p "$kept" "$data"

play() {  # play NAME: one short round, to its summary
  zb_start_round "$1"
  zb_wait_trace "paint game" 10
  # Long enough for the first item to fall: the detailed log has its rows.
  sleep 2.5
  xdotool key Escape
  zb_wait_trace "screen summary.*Alunno $1" 15
}

quit_within() {  # quit_within SECONDS: the quit button ends the program in time
  local started=$EPOCHREALTIME
  zb_click_ui quit
  while kill -0 "$ZB_PID" 2>/dev/null; do
    (($(echo "$EPOCHREALTIME - $started > $1" | bc))) && fail "still running $1 s after quit"
    sleep 0.05
  done
  wait "$ZB_PID" 2>/dev/null || true
  ZB_PID=""
  echo "quit took $(echo "$EPOCHREALTIME - $started" | bc) s"
}

once_each() {  # once_each FOLDER NAME...: each name once in each log there
  local folder=$1 log name; shift
  for log in DatiZemb.txt DatiZemb.csv; do
    [[ $(wc -l <"$folder/$log") -eq $(($# + 1)) ]] || fail "$log: $(cat -A "$folder/$log")"
    for name in "$@"; do
      [[ $(grep -c "^$name[ ;]" "$folder/$log") -eq 1 ]] || fail "$name not once in $log: $(cat "$folder/$log")"
    done
  done
  # The detailed log: each name's rows, all of one round, and no row twice.
  log="$folder/DatiZembDettaglio.csv"
  head -1 "$log" | grep -q "^Turno;PC;" || fail "detailed log header: $(cat -A "$log" 2>&1)"
  [[ -z $(sort "$log" | uniq -d) ]] || fail "a detailed row twice: $(cat "$log")"
  local rows=0
  for name in "$@"; do
    [[ $(awk -F';' -v n="$name" '$3 == n { print $1 }' "$log" | sort -u | wc -l) -eq 1 ]] ||
      fail "$name not one round in the detailed log: $(cat "$log")"
    rows=$((rows + $(awk -F';' -v n="$name" '$3 == n' "$log" | wc -l)))
  done
  [[ $(($(wc -l <"$log") - 1)) -eq $rows ]] || fail "other detailed rows: $(cat "$log")"
}

# 1. The data folder is the fallback folder, written another way.
earlier="$ZB_DIR/home/.local/share/Zembrolle/Zembrolle"
printf 'Nome alunno  \r\nVecchio Turno  \r\n' >"$earlier/DatiZemb.txt"
cp "$earlier/DatiZemb.txt" "$ZB_DIR/earlier.txt"
printf "%s\r\n" "$ZB_DIR/home/.local/share/Zembrolle//Zembrolle/DaConsegnare/" >"$ZB_DIR/cwd/percorso.txt"
zb_launch
zb_wait_trace "screen instructions"
play "Rossi Mario"
zb_wait_trace "screen summary.*Alunno Rossi Mario.*versione precedente" 10
play "Bianchi Anna"
sleep 1
quit_within 2
once_each "$kept" "Rossi Mario" "Bianchi Anna"
[[ $(grep -c "versione precedente" "$ZB_LOG") -eq 1 ]] || fail "earlier rounds not mentioned once"
cmp -s "$earlier/DatiZemb.txt" "$ZB_DIR/earlier.txt" || fail "earlier rounds touched"
rm "$kept"/DatiZemb*.*

# 2. Record locks fail in the fallback folder, the data-folder line is unusable.
printf '\033\r\n' >"$ZB_DIR/cwd/percorso.txt"
export ZB_PRELOAD="$shim" ZB_NO_LOCKS_UNDER="$kept"
: >"$ZB_LOG"
zb_launch
play "Verdi Luca"
zb_wait_trace "ATTENZIONE: .*risultati salvati su questo PC" 10
quit_within 2
once_each "$kept" "Verdi Luca"
printf '%s\r\n' "$data/" >"$ZB_DIR/cwd/percorso.txt"
zb_launch
for _ in $(seq 100); do [[ -e "$kept/DatiZemb.csv" ]] || break; sleep 0.1; done
quit_within 2
once_each "$data" "Verdi Luca"
[[ ! -e "$kept/DatiZemb.txt" ]] || fail "still kept: $(cat "$kept/DatiZemb.txt")"
[[ ! -e "$kept/DatiZembDettaglio.csv" ]] || fail "rows still kept: $(cat "$kept/DatiZembDettaglio.csv")"
unset ZB_PRELOAD ZB_NO_LOCKS_UNDER

# 3. Another computer holds the text log for ever.
python3 -c '
import fcntl, sys, time
log = open(sys.argv[1], "a")
fcntl.lockf(log, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(600)' "$data/DatiZemb.txt" "$ZB_DIR/held" &
holder=$!
trap 'kill "$holder" 2>/dev/null || true; zb_cleanup' EXIT
for _ in $(seq 100); do [[ -e "$ZB_DIR/held" ]] && break; sleep 0.1; done
zb_launch
play "Neri Sara"
quit_within 2
kill "$holder"; wait "$holder" 2>/dev/null || true
grep -q "^Neri Sara " "$kept/DatiZemb.txt" || fail "not kept: $(cat -A "$kept/DatiZemb.txt" 2>&1)"
# Only the text log was held: the other two reached the teacher at once.
[[ ! -e "$kept/DatiZembDettaglio.csv" ]] || fail "rows kept: $(cat "$kept/DatiZembDettaglio.csv")"
zb_launch
for _ in $(seq 100); do [[ -e "$kept/DatiZemb.txt" ]] || break; sleep 0.1; done
quit_within 2
once_each "$data" "Verdi Luca" "Neri Sara"

# 4. The teacher's share hangs.
export ZB_PRELOAD="$hung_shim" ZB_HANG_WRITES_UNDER="$data"
zb_launch
play "Gialli Rita"
play "Rosa Bruno"
sleep 0.5
quit_within 2
grep -q "quit results kept, sent at the next start" "$ZB_LOG" || fail "no quitting trace: $(grep quit "$ZB_LOG")"
unset ZB_PRELOAD ZB_HANG_WRITES_UNDER
for name in "Gialli Rita" "Rosa Bruno"; do
  grep -q "^$name " "$kept/DatiZemb.txt" || fail "$name not kept: $(cat -A "$kept/DatiZemb.txt" 2>&1)"
done
zb_launch
for _ in $(seq 100); do [[ -e "$kept/DatiZemb.txt" ]] || break; sleep 0.1; done
quit_within 2
once_each "$data" "Verdi Luca" "Neri Sara" "Gialli Rita" "Rosa Bruno"
echo "kept rounds: ok"
