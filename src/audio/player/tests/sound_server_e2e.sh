#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Through a real sound server the falling tune and the explosion are heard
# and an open device with nothing playing is silent; with no sound server at all the players
# still play, silently, report every end and let the program finish.
#
#   sound_server_e2e.sh ZB_PLAY MEDIA-FOLDER SESSION-SCRIPT
set -euo pipefail
player=$1
media=$2
session=$3
files=("$media/discesa01.mid" "$media/Esplosione15.wav")

source "$session"
work=$(mktemp -d)
zb_session_dirs+=("$work")
unset SDL_AUDIODRIVER

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do [[ -f "$log" ]] && { echo "-- $log" >&2; cat "$log" >&2; }; done
  exit 1
}

# On a busy machine the server can take longer to answer than the session
# helper waits; give it more time before giving up.
if ! zb_start_pulse; then
  for _ in $(seq 250); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || fail "the sound server did not start"
fi

rms_of() {
  sox "$1" -n stat >"$1.stat.log" 2>&1 || true
  awk '/^RMS +amplitude/ {print $3}' "$1.stat.log"
}

# Runs the command while the null sink's monitor is recorded into $1.
record_while() {
  local out=$1; shift
  parec -d zsink.monitor --latency-msec=20 --file-format=wav "$out" &
  local recorder=$!
  for _ in $(seq 100); do
    [[ -n "$(pactl list short source-outputs)" ]] && break
    sleep 0.05
  done
  "$@" >"$out.log" 2>&1 || { kill -INT "$recorder"; cat "$out.log" >&2; fail "$* exited with $?"; }
  kill -INT "$recorder"
  wait "$recorder" || true
  cat "$out.log"
}

echo "== files open, nothing playing, through the sound server"
record_while "$work/idle.wav" "$player" --idle "${files[@]}"
grep -q '^output: dummy' "$work/idle.wav.log" && fail "no device of the sound server was opened"
rms=$(rms_of "$work/idle.wav")
echo "RMS amplitude with nothing playing: $rms"
awk -v r="$rms" 'BEGIN { exit !(r == 0) }' || fail "sound with nothing playing"

echo "== falling tune and explosion through the sound server"
record_while "$work/played.wav" "$player" "${files[@]}"
grep -q '^output: dummy' "$work/played.wav.log" && fail "no device of the sound server was opened"
for f in "${files[@]}"; do
  grep -qxF "$f: done 1" "$work/played.wav.log" || fail "no end reported for $f"
done
rms=$(rms_of "$work/played.wav")
echo "RMS amplitude while playing: $rms"
awk -v r="$rms" 'BEGIN { exit !(r > 0) }' || fail "nothing was heard"

echo "== no sound server at all"
# No server to find, and none started on demand either.
printf 'autospawn = no\n' >"$work/client.conf"
env -u XDG_RUNTIME_DIR -u PULSE_SERVER -u SDL_AUDIODRIVER PULSE_CLIENTCONFIG="$work/client.conf" \
  timeout 60 "$player" --timeout 30 "${files[@]}" >"$work/alone.log" 2>"$work/alone.err" ||
  { cat "$work/alone.log" "$work/alone.err" >&2; fail "the player did not finish on its own"; }
cat "$work/alone.log"
for f in "${files[@]}"; do
  grep -qxF "$f: done 1" "$work/alone.log" || fail "no end reported for $f without a server"
done
echo "PASS"
