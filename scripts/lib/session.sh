# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test and benchmark scripts: a private X display (Xvfb) and a
# private PulseAudio server whose only output is a null sink named "zsink".
# Both stop when the calling script exits.

zb_session_pids=()
zb_session_dirs=()

zb_session_pulse_dir=""

zb_session_cleanup() {
  # Only the sound server this script started: a scenario that borrows the
  # test session's server must leave it running for the tests after it.
  if [[ -n "$zb_session_pulse_dir" && -f "$zb_session_pulse_dir/pulse/pid" ]]; then
    kill "$(cat "$zb_session_pulse_dir/pulse/pid")" 2>/dev/null || true
  fi
  for p in "${zb_session_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for d in "${zb_session_dirs[@]}"; do rm -rf "$d"; done
}
trap zb_session_cleanup EXIT

# zb_start_xvfb [WIDTHxHEIGHT]: a display of that size (1280x1024 by default).
zb_start_xvfb() {
  local size=${1:-1280x1024} fifo dir
  dir=$(mktemp -d); zb_session_dirs+=("$dir")
  fifo="$dir/displayfd"; mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  zb_session_pids+=($!)
  local n; read -r -t 20 n <"$fifo" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$n"
}

# zb_start_wm: a window manager on the display, as every desktop has one
# (full screen and maximising need one).
zb_start_wm() {
  openbox >/dev/null 2>&1 &
  zb_session_pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  echo "openbox did not start" >&2; return 1
}

zb_start_pulse() {
  export XDG_RUNTIME_DIR; XDG_RUNTIME_DIR=$(mktemp -d); zb_session_dirs+=("$XDG_RUNTIME_DIR")
  chmod 700 "$XDG_RUNTIME_DIR"
  zb_session_pulse_dir=$XDG_RUNTIME_DIR
  # No session bus: on a display where one is started on demand (dbus-x11,
  # as on a desktop), every server after the first would find its name
  # taken there and refuse to start.
  DBUS_SESSION_BUS_ADDRESS=disabled: \
    pulseaudio -D --exit-idle-time=-1 --disallow-exit -n \
      --load="module-null-sink sink_name=zsink" --load="module-native-protocol-unix" \
      >/dev/null 2>&1 || { echo "PulseAudio did not start" >&2; return 1; }
  for _ in $(seq 300); do pactl info >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "PulseAudio does not answer" >&2; return 1
}
