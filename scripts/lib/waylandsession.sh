# Sourced after xsession.sh by tests/wholeprogram/run when QBOX_WAYLAND is set: the same steps,
# but Quillbox runs as a Wayland client (qt6-wayland) of weston, the compositor. Weston runs on
# the virtual X display with its x11 backend (its headless backend takes no input), so
# xdotool's keys reach weston's own window and weston hands them to the window it has made
# active. A Wayland client's windows cannot be seen from outside: a wait for a window to come
# or go is a pause, and weston itself gives the keyboard to a window that opens and, when it
# closes, back to the one beneath.

# The same virtual display, and Wayland again on it.
rerun_on_own_display() {
  QBOX_WAYLAND=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" --on-display "$@"
}

# Starts weston with a socket of its own in $XDG_RUNTIME_DIR; sets $compositor, $compositor_window.
start_compositor() {
  [ -n "${compositor:-}" ] && return 0
  local log=$(dirname "$HOME")/weston.log
  weston --backend=x11-backend.so --socket=wayland-quillbox --width=1024 --height=768 \
    --idle-time=0 --no-config --shell=desktop-shell.so >"$log" 2>&1 &
  compositor=$!
  for _ in $(seq 100); do
    compositor_window=$(xdotool search --class '^weston' 2>/dev/null | head -1 || true)
    [ -S "$XDG_RUNTIME_DIR/wayland-quillbox" ] && [ -n "$compositor_window" ] && break
    sleep 0.1
  done
  [ -n "$compositor_window" ] || { echo "weston did not start:" >&2; cat "$log" >&2; return 1; }
  sleep 1 # its panel and background
}

start_quillbox() {
  start_compositor
  output=${output:-$(dirname "$HOME")/output}
  WAYLAND_DISPLAY=wayland-quillbox QT_QPA_PLATFORM=wayland "$program/quillbox" "$@" \
    >>"$output" 2>&1 &
  quillbox=$!
}

stop_quillbox() {
  if [ -n "${quillbox:-}" ] && kill -0 "$quillbox" 2>/dev/null; then
    kill "$quillbox" 2>/dev/null || true
    wait "$quillbox" 2>/dev/null || true
  fi
  if [ -n "${compositor:-}" ]; then
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
    compositor=
  fi
}

# wait_window PATTERN [KIND]: a pause for the window to open and be drawn.
wait_window() {
  sleep 2
  echo "$1"
}

# wait_gone WINDOW [SECONDS]: a pause of SECONDS (default 1.5) for it to go.
wait_gone() {
  sleep "${2:-1.5}"
}

# The keys go to weston's window, and from there to the window weston has made active.
focus() {
  xdotool windowfocus --sync "$compositor_window" >/dev/null 2>&1 || true
}
