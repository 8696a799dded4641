# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the end-to-end scenarios: the real program on the test
# display, driven with the pointer and the keyboard as a pupil would, and
# watched through its trace lines. Without a window manager the keyboard
# goes to the window under the pointer, so keys are typed with the pointer
# over the window meant to get them.

set -euo pipefail

ZB_EXE=${1:?program}
ZB_SHOTS=${2:?folder for screenshots}
mkdir -p "$ZB_SHOTS"
[[ -n "${DISPLAY:-}" ]] || { echo "no display: skipped"; exit 77; }

ZB_DIR=$(mktemp -d)
ZB_LOG="$ZB_DIR/trace.log"
ZB_PID=""
mkdir -p "$ZB_DIR/home" "$ZB_DIR/cwd"

zb_cleanup() {
  [[ -n "$ZB_PID" ]] && kill "$ZB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  cp "$ZB_LOG" /tmp/last-trace.log 2>/dev/null; rm -rf "$ZB_DIR"
}
trap zb_cleanup EXIT

fail() {
  echo "FAIL: $*"; echo "--- trace:"; tail -n 40 "$ZB_LOG" || true
  # A program that is still running but silent shows where it waits.
  if [[ -n "$ZB_PID" ]] && kill -0 "$ZB_PID" 2>/dev/null && command -v gdb >/dev/null; then
    echo "--- where the program waits:"
    timeout 60 gdb -p "$ZB_PID" -batch -ex "thread apply all bt 15" 2>/dev/null \
      | grep -E '^(Thread|#)' | head -n 120 || true
  fi
  exit 1
}

# Under the sanitizers, a leak the leak checker finds at exit is reported in
# the trace but does not change the program's exit status: Qt's own threads
# (the accessibility bridge's bus connection) sometimes leave a few bytes
# behind as the program ends, in its libraries alone. zb_own_leaks tells
# whether a leak was allocated by the program's own code (the first frame
# after the allocator is the program's), which a scenario fails on.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}exitcode=0"

zb_own_leaks() {
  grep -q "LeakSanitizer: detected memory leaks" "$ZB_LOG" &&
    grep -qE "^ +#1 0x[0-9a-f]+ in (zembrolle::|[^(]* /[^ ]*/src/)" "$ZB_LOG"
}

# ZB_PRELOAD, when set, is preloaded into the program alone, not into the
# tools the scenario runs beside it.
zb_launch() {
  : >"$ZB_LOG"
  (cd "$ZB_DIR/cwd" && HOME="$ZB_DIR/home" QT_LOGGING_RULES="zembrolle.trace.debug=true" \
     exec env ${ZB_PRELOAD:+LD_PRELOAD="$ZB_PRELOAD"} "$ZB_EXE" >>"$ZB_LOG" 2>&1) &
  ZB_PID=$!
  zb_wait_trace "ui start" 20
  # A machine without a mixer says so first; the test server has one.
  if grep -q "message Non trovo il mixer." "$ZB_LOG"; then fail "no mixer found"; fi
}

# zb_start_round NAME: starts a round of level 1 for pupil NAME, as a pupil
# would, and returns once that round (not an earlier one) has started.
zb_start_round() {
  local before; before=$(grep -cE "round start" "$ZB_LOG" || true)
  zb_click_ui start
  zb_point_at "Inserimento nome alunno"
  xdotool type --delay 30 "$1"
  xdotool key Return
  zb_point_at "Scelta Livello"
  xdotool key Return
  zb_wait_trace "round start" 10 $((before + 1))
  zb_point_at "Zembrolle v.03 settembre 2006"
}

# zb_record SECONDS FILE: records what the test sound server plays.
zb_record() {
  parec -d zsink.monitor --latency-msec=20 --file-format=wav "$2" & local rec=$!
  sleep "$1"
  kill -INT "$rec"; wait "$rec" 2>/dev/null || true
}

# zb_rms FILE: the recording's RMS amplitude.
zb_rms() { sox "$1" -n stat 2>&1 | awk '/RMS     amplitude/ {print $3}'; }

# zb_wait_trace REGEX SECONDS [N]: waits for N trace lines (1 by default)
# matching REGEX.
zb_wait_trace() {
  local deadline=$((SECONDS + ${2:-10})) count=${3:-1}
  until (($(grep -cE "$1" "$ZB_LOG" || true) >= count)); do
    kill -0 "$ZB_PID" 2>/dev/null || fail "program ended while waiting for '$1'"
    ((SECONDS < deadline)) || fail "no '$1' (number $count) within ${2:-10} s"
    sleep 0.1
  done
}

# zb_window NAME: the id of the visible window whose title is NAME.
zb_window() {
  local id deadline=$((SECONDS + 10))
  until id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [[ -n "$id" ]]; do
    ((SECONDS < deadline)) || fail "no window '$1'"
    sleep 0.1
  done
  echo "$id"
}

# zb_point_at NAME: puts the pointer over the middle of the window NAME.
zb_point_at() {
  local id; id=$(zb_window "$1")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  sleep 0.2
}

# zb_ui NAME: the screen position the program traced for a control.
zb_ui() {
  grep -E "ui start" "$ZB_LOG" | tail -n 1 | sed -E "s/.* $1 ([0-9]+) ([0-9]+).*/\1 \2/"
}

zb_click_ui() {
  local pos; pos=$(zb_ui "$1")
  xdotool mousemove $pos click 1
}

zb_shot() { import -window root "$ZB_SHOTS/$1.png"; }
