#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The master volume against a real sound server. Start-up sets the default
# ALSA mixer's master control to the loudness of 10/150 of its magnitude
# (20·log10(10/150) = -23.5 dB), and every knob position after that reaches
# the server as its own loudness, louder for a higher position: also a
# repeated one after someone else has turned the volume. With no sound server at all, start-up reports the
# missing mixer, the knob does nothing, and nothing crashes.
# Usage: volume_e2e.sh <path of zb_volume_probe>
set -euo pipefail
probe=${1:?usage: volume_e2e.sh <path of zb_volume_probe>}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../../../scripts/lib/session.sh
source "$here/../../../../scripts/lib/session.sh"
export LC_ALL=C

fail() { echo "FAIL: $*" >&2; exit 1; }

zb_start_pulse

# The master control's range, as a tool other than ours reads it.
range=$(amixer -D default get Master | sed -n 's/.*Limits: Playback \(-\{0,1\}[0-9]*\) - \(-\{0,1\}[0-9]*\).*/\1 \2/p')
read -r lowest highest <<<"$range"
[[ -n ${highest:-} ]] || fail "amixer shows no playback range for Master"

# Position p stands for p/150 of the span above the lowest setting, rounded
# half to even; worked out in integers, so ties are exact. This is the value
# the module keeps; the server gets its loudness.
expected() {
  local product=$(( $1 * (highest - lowest) )) quotient remainder
  quotient=$(( product / 150 )); remainder=$(( product % 150 ))
  if (( remainder < 0 )); then quotient=$(( quotient - 1 )); remainder=$(( remainder + 150 )); fi
  if (( 2 * remainder > 150 || (2 * remainder == 150 && quotient % 2 != 0) )); then
    quotient=$(( quotient + 1 ))
  fi
  echo $(( lowest + quotient ))
}

# The loudness position p stands for, in dB: 20·log10(p/150).
meant_db() { awk -v p="$1" 'BEGIN { printf "%.2f", 20 * log(p / 150) / log(10) }'; }

# The sink's raw volume and its loudness in dB, as the server reports them;
# every channel must carry the same.
sink_raw() { pactl get-sink-volume zsink | grep -o '[a-z-]*: [0-9]* /' | awk '{print $2}' | sort -u; }
sink_db() { pactl get-sink-volume zsink | grep -o '[-0-9.inf]* dB' | awk '{print $1}' | sort -u; }

# The sink plays position p at its loudness, within 1 dB; position 0 silences it.
check_sink() {
  local position=$1 what=$2 raw db
  raw=$(sink_raw); db=$(sink_db)
  [[ -n $raw && $raw != *$'\n'* ]] || fail "$what: channel volumes differ or are missing: $raw"
  if (( position == 0 )); then
    [[ $raw == 0 ]] || fail "$what: sink volume $raw, expected silence"
    return
  fi
  awk -v got="$db" -v want="$(meant_db "$position")" 'BEGIN { d = got - want; exit !(d <= 1 && d >= -1) }' ||
    fail "$what: sink at $db dB, expected $(meant_db "$position") dB (+-1)"
}

# --- With the sound server -------------------------------------------------
pactl set-sink-volume zsink "$highest"   # anything but the starting level

coproc PROBE { "$probe"; }
probe_pid=$PROBE_PID
probe_out=${PROBE[0]}
probe_in=${PROBE[1]}

reply=""
read_reply() { read -r -t 20 reply <&"$probe_out" || fail "the probe did not answer ($1)"; }

read_reply "start-up"
[[ $reply == "init mixer=1 control=1 "* ]] || fail "start-up: $reply"
[[ $reply == *" value=$(expected 10) esito=0" ]] || fail "start-up value: $reply"
check_sink 10 "after start-up"
echo "after start-up the sink reads $(sink_db) dB"

last_position=10
last_raw=$(sink_raw)
move_knob() {
  local want; want=$(expected "$1")
  echo "$1" >&"$probe_in"
  read_reply "position $1"
  [[ $reply == "knob position=$1 mixer=1 control=1 "*" value=$want esito=0" ]] ||
    fail "position $1: $reply"
  check_sink "$1" "position $1"
  # The loudness moves the way the knob moved.
  local raw; raw=$(sink_raw)
  if (( $1 > last_position )); then
    (( raw > last_raw )) || fail "knob $last_position -> $1 did not make it louder ($last_raw -> $raw)"
  elif (( $1 < last_position )); then
    (( raw < last_raw )) || fail "knob $last_position -> $1 did not make it quieter ($last_raw -> $raw)"
  else
    (( raw == last_raw )) || fail "knob $1 again changed the volume ($last_raw -> $raw)"
  fi
  last_position=$1; last_raw=$raw
}

for position in 0 75 1 100 35 35 5 10 15 20 25 30 40 50 60 70 80 90; do
  move_knob "$position"
done

# Someone else turns the volume; the knob's same position must win again.
move_knob 75
pactl set-sink-volume zsink "$(( (last_raw + highest) / 2 ))"
[[ $(sink_raw) != "$last_raw" ]] || fail "could not turn the sink elsewhere"
echo 75 >&"$probe_in"
read_reply "position 75 again"
check_sink 75 "position 75 after turning the sink elsewhere"
[[ $(sink_raw) == "$last_raw" ]] || fail "position 75 gave $(sink_raw), before $last_raw"

exec {probe_in}>&-
wait "$probe_pid" || fail "the probe ended with status $?"

# --- With no sound server --------------------------------------------------
# A fresh user: own empty runtime folder and home, no server address, no X
# display to find one on, and no starting of a server on demand.
alone=$(mktemp -d); zb_session_dirs+=("$alone")
mkdir -m 700 "$alone/run" "$alone/home"
printf 'autospawn = no\n' >"$alone/client.conf"
set +e
lonely=$(printf '10\n75\n' | env -u PULSE_SERVER -u DISPLAY XDG_RUNTIME_DIR="$alone/run" \
  HOME="$alone/home" PULSE_CLIENTCONFIG="$alone/client.conf" "$probe" 2>"$alone/stderr")
status=$?
set -e
[[ $status -eq 0 ]] || { cat "$alone/stderr" >&2; fail "without a server the probe ended with status $status"; }
[[ $(grep -c '^knob position=' <<<"$lonely") -eq 2 ]] || fail "without a server: $lonely"

if compgen -G "/dev/snd/controlC*" >/dev/null; then
  echo "This machine has a sound card: its own mixer may answer without a server."
else
  grep -qx 'message Non trovo il mixer\.' <<<"$lonely" || fail "no missing-mixer message: $lonely"
  grep -q '^init mixer=0 ' <<<"$lonely" || fail "without a server a mixer opened: $lonely"
  if grep -q '^knob .* mixer=1' <<<"$lonely"; then fail "the knob found a mixer: $lonely"; fi
fi
# The server of the first half was not reached by the lonely probe.
check_sink 75 "after the run without a server"
echo "volume end-to-end: ok"
