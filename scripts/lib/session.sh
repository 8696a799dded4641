# Sourced by the test and benchmark scripts: a private X display (Xvfb) and a
# private PulseAudio server whose only output is a null sink named "zsink".
# Both stop when the calling script exits.

zb_session_pids=()
zb_session_dirs=()

zb_session_cleanup() {
  if [[ -n "${XDG_RUNTIME_DIR:-}" && -f "$XDG_RUNTIME_DIR/pulse/pid" ]]; then
    kill "$(cat "$XDG_RUNTIME_DIR/pulse/pid")" 2>/dev/null || true
  fi
  for p in "${zb_session_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for d in "${zb_session_dirs[@]}"; do rm -rf "$d"; done
}
trap zb_session_cleanup EXIT

zb_start_xvfb() {
  local fifo dir
  dir=$(mktemp -d); zb_session_dirs+=("$dir")
  fifo="$dir/displayfd"; mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  zb_session_pids+=($!)
  local n; read -r -t 20 n <"$fifo" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$n"
}

zb_start_pulse() {
  export XDG_RUNTIME_DIR; XDG_RUNTIME_DIR=$(mktemp -d); zb_session_dirs+=("$XDG_RUNTIME_DIR")
  chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio -D --exit-idle-time=-1 --disallow-exit -n \
    --load="module-null-sink sink_name=zsink" --load="module-native-protocol-unix" \
    >/dev/null 2>&1 || { echo "PulseAudio did not start" >&2; return 1; }
  for _ in $(seq 300); do pactl info >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "PulseAudio does not answer" >&2; return 1
}
