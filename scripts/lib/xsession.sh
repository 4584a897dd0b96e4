# Shared by scripts/screenshots and tests/wholeprogram/run: start the built Quillbox with a
# fresh home of its own on the X display in $DISPLAY (a virtual one), drive it with xdotool,
# and write the files it reads. Sourced by a bash script that has set -euo pipefail.
#
# There is no window manager on the virtual display: a window gets the keyboard through
# `focus`, and a window's place is where the program puts it.

# Runs the calling script again, with --on-display and the arguments given, on a virtual
# display of its own (never the user's).
rerun_on_own_display() {
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" --on-display "$@"
}

# A fresh home, settings folder and runtime folder under the folder $1, and a program folder
# of its own holding a copy of the built program from the folder $2: the program keeps its
# scratch files there, never in the build. With $3 --installed, the program is the one
# installed in the folder $2 (<prefix>/lib/quillbox), run where it is. Sets $program.
fresh_session() {
  local root=$1 bin=$2
  export HOME=$root/home XDG_CONFIG_HOME=$root/home/.config XDG_DATA_HOME=$root/home/.local/share
  export XDG_RUNTIME_DIR=$root/run XDG_CACHE_HOME=$root/home/.cache
  unset XDG_CONFIG_DIRS XDG_DATA_DIRS SESSION_MANAGER
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  if [ "${3:-}" = --installed ]; then
    program=$bin
  else
    mkdir -p "$root/program"
    cp "$bin"/quillbox "$bin"/QboxSysTray.exe "$bin"/qboxtechnotes.txt "$bin"/Qbox.hlp \
       "$bin"/Findfile.avi "$root/program/"
    program=$root/program
  fi
  settings=$XDG_CONFIG_HOME/Quillbox/Marlow.ini
}

# Starts the program with the arguments given, its output to $output; sets $quillbox.
start_quillbox() {
  output=${output:-$(dirname "$HOME")/output}
  "$program/quillbox" "$@" >>"$output" 2>&1 &
  quillbox=$!
}

# Waits up to 60 s for Ctrl+Q (sent by the caller) to end the program; fails when it is still
# running or ended with an error.
wait_exit() {
  local status=0
  for _ in $(seq 600); do
    kill -0 "$quillbox" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$quillbox" 2>/dev/null; then
    echo "quillbox is still running" >&2
    return 1
  fi
  wait "$quillbox" || status=$?
  quillbox=
  [ "$status" -eq 0 ] || { echo "quillbox ended with status $status" >&2; return 1; }
}

# Ends the program if it is still running (for an EXIT trap).
stop_quillbox() {
  if [ -n "${quillbox:-}" ] && kill -0 "$quillbox" 2>/dev/null; then
    kill "$quillbox" 2>/dev/null || true
    wait "$quillbox" 2>/dev/null || true
  fi
}

# One card record: the title and the coded text (lines ended by CR LF), each padded with
# blanks to its width, and the format tag. The code moves '!' to '}' three places on,
# round within them.
card_record() {
  LC_ALL=C printf '%-64s%-600sver103' "$1" "$(printf '%s' "$2" | LC_ALL=C tr '!-}' '$-}!-#')"
}

# A card file of the cards given as title, text, title, text, ... (in title order).
card_file() {
  local out=$1
  shift
  : >"$out"
  while [ $# -ge 2 ]; do
    card_record "$1" "$2" >>"$out"
    shift 2
  done
}

# A Windows 3.x Cardfile file ("MGC") of the cards given as title, text, ...: the index of
# 52 bytes a card, then each card's data, no picture and the text.
cardfile_file() {
  local out=$1
  shift
  local count=$(($# / 2)) offset i
  local -a titles texts
  while [ $# -ge 2 ]; do titles+=("$1"); texts+=("$2"); shift 2; done
  le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
  le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
  offset=$((3 + 2 + 52 * count))
  {
    printf 'MGC'; le16 "$count"
    for i in "${!titles[@]}"; do
      printf '\0\0\0\0\0\0'; le32 "$offset"; printf '\0'
      LC_ALL=C printf '%s' "${titles[i]}"; head -c $((41 - ${#titles[i]})) /dev/zero
      offset=$((offset + 4 + ${#texts[i]}))
    done
    for i in "${!texts[@]}"; do
      le16 0; le16 "${#texts[i]}"; LC_ALL=C printf '%s' "${texts[i]}"
    done
  } >"$out"
}

# The ids of the program's visible windows (of its class, "quillbox").
visible_windows() {
  xdotool search --onlyvisible --classname '^quillbox$' 2>/dev/null || true
}

# The kind of window the program says the window with the id $1 is: NORMAL, DIALOG, SPLASH,
# TOOLTIP (the splash's opening effect is one), ...; empty for a window gone meanwhile.
window_type() {
  xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | sed -n 's/.*= _NET_WM_WINDOW_TYPE_\([A-Z_]*\).*/\1/p'
}

# The title of the window with the id $1 (the splash has only the newer title property, which
# xdotool's own search by name does not read).
window_name() {
  xdotool getwindowname "$1" 2>/dev/null || true
}

# Waits up to 30 s for a visible window of the program whose title matches the regular
# expression $1 and, when $2 is given, whose kind is $2 (see window_type); prints its id.
wait_window() {
  local w
  for _ in $(seq 300); do
    for w in $(visible_windows); do
      [[ "$(window_name "$w")" =~ $1 ]] || continue
      if [ -z "${2:-}" ] || [ "$(window_type "$w")" = "$2" ]; then
        echo "$w"
        return 0
      fi
    done
    sleep 0.1
  done
  echo "no window \"$1\"${2:+ of the kind $2} appeared; visible windows: $(window_names)" >&2
  return 1
}

# Waits up to 30 s until the window with the id $1 is gone or hidden.
wait_gone() {
  for _ in $(seq 300); do
    [[ " $(visible_windows | tr '\n' ' ') " == *" $1 "* ]] || return 0
    sleep 0.1
  done
  echo "window $1 ($(window_name "$1")) stayed" >&2
  return 1
}

# The visible windows, for messages.
window_names() {
  local w
  for w in $(visible_windows); do printf '"%s" ' "$(window_name "$w")"; done
}

# Gives the window with the id $1 the keyboard and waits until it has it.
focus() {
  for _ in $(seq 50); do
    xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "window $1 would not take the focus" >&2
  return 1
}

# Keys and text go to the window that has the focus, which takes them in order; a short
# pause after each lets the program act on them before the next step looks.
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 30 -- "$1"; sleep 0.2; }
