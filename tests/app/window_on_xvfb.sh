#!/usr/bin/env bash
# Opens the game's window on a virtual X display for a few seconds, closes it as a window manager
# would (SIGTERM), and checks what the window reported: drawn at most at the display's refresh rate,
# while the game ran its 240 frames a second of game time. Usage: window_on_xvfb.sh GAME SAVE_DIR
set -uo pipefail
game=$1
save=$2
if ! command -v Xvfb >/dev/null; then
  echo "SKIPPED: Xvfb is not installed (Debian's xvfb package, which scripts/bootstrap.sh installs)"
  exit 0
fi
rm -rf "$save"
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# Xvfb picks a free display number and writes it to the file descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }

# The system's GL and message-bus libraries keep a little memory to the end, which the sanitizers'
# leak check would report; the window's own code is leak-checked by app_tests on SDL's dummy driver.
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$game" --save-dir "$save" 2>"$work/game.log" &
pid=$!
sleep 6
kill -TERM "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "the window did not close on SIGTERM"; cat "$work/game.log"; exit 1
fi
wait "$pid"
rc=$?
cat "$work/game.log"
[ "$rc" -eq 0 ] || { echo "the game exited with $rc"; exit 1; }

# "window: x11 driver, ... drawn at most 60 times a second"
cap=$(sed -n 's/.*drawn at most \([0-9]*\) times a second.*/\1/p' "$work/game.log")
# "window closed: 300 drawings, 1440 game frames and 6.00 s of game time in 6.01 s"
read -r drawings frames game secs < <(sed -n 's/.*window closed: \([0-9]*\) drawings, \([0-9]*\) game frames and \([0-9.]*\) s of game time in \([0-9.]*\) s.*/\1 \2 \3 \4/p' "$work/game.log")
[ -n "$cap" ] && [ -n "${secs:-}" ] || { echo "the window reported no rates"; exit 1; }
# Loading the tables makes a few long frames (caught up in one frame each, the clock's step being
# capped), so the game's frames are counted against its time with some room, and its time may lag
# the real one by a fifth on a machine busy with other builds under the sanitizers.
awk -v d="$drawings" -v f="$frames" -v g="$game" -v s="$secs" -v cap="$cap" 'BEGIN {
  printf "drawn %.1f times a second (cap %d); %.2f s of game time in %.2f s, %.1f game frames a second of it\n",
         d / s, cap, g, s, f / g
  if (d / s > cap * 1.05 + 1) { print "drawn more often than the display refreshes"; exit 1 }
  if (g < s * 0.8 || g > s * 1.02) { print "the game clock did not follow the real one"; exit 1 }
  if (f / g < 180 || f / g > 250) { print "the game did not run its 240 frames a second"; exit 1 }
}'
