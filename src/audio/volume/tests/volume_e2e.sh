#!/usr/bin/env bash
# The master volume against a real sound server. Start-up sets the default
# ALSA mixer's master control to 10/150 of its range, and every knob position
# after that reaches the server: also a repeated one after someone else has
# turned the volume. With no sound server at all, start-up reports the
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
# half to even; worked out in integers, so ties are exact.
expected() {
  local product=$(( $1 * (highest - lowest) )) quotient remainder
  quotient=$(( product / 150 )); remainder=$(( product % 150 ))
  if (( remainder < 0 )); then quotient=$(( quotient - 1 )); remainder=$(( remainder + 150 )); fi
  if (( 2 * remainder > 150 || (2 * remainder == 150 && quotient % 2 != 0) )); then
    quotient=$(( quotient + 1 ))
  fi
  echo $(( lowest + quotient ))
}

# Through ALSA's pulse plugin the master value is the sink's raw volume.
# Every channel must carry it.
check_sink() {
  local want=$1 what=$2 channels
  channels=$(pactl get-sink-volume zsink | grep -o '[a-z-]*: [0-9]* /' | awk '{print $2}')
  [[ -n $channels ]] || fail "$what: pactl shows no channel volumes"
  while read -r got; do
    [[ $got == "$want" ]] || fail "$what: sink volume $got, expected $want"
  done <<<"$channels"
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
check_sink "$(expected 10)" "after start-up"

move_knob() {
  local want; want=$(expected "$1")
  echo "$1" >&"$probe_in"
  read_reply "position $1"
  [[ $reply == "knob position=$1 mixer=1 control=1 "*" value=$want esito=0" ]] ||
    fail "position $1: $reply"
  check_sink "$want" "position $1"
}

for position in 0 75 1 100 35 35 5; do
  move_knob "$position"
done

# Someone else turns the volume; the knob's same position must win again.
move_knob 75
other=$(( ($(expected 75) + highest) / 2 ))
pactl set-sink-volume zsink "$other"
check_sink "$other" "after turning the sink elsewhere"
move_knob 75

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
check_sink "$(expected 75)" "after the run without a server"
echo "volume end-to-end: ok"
