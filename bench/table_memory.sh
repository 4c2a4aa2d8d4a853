#!/bin/sh
# The game's memory at the table, measured as a player meets it: the real
# program on an X server of its own with a window manager (openbox), through
# the splash (Escape) and the name prompt (Enter) to the table, left idle,
# then read from /proc. Beside it, on the same screen in the same run, the
# card games people already use: Debian's sol (aisleriot) and kpat, when
# installed. Private memory (Private_Clean + Private_Dirty of
# /proc/PID/smaps_rollup) is the fair figure: no other process can share it
# away. Resident (Rss) is given too.
#
#   bench/table_memory.sh [--runs N] [--screen WxH] [--scale S] [--idle SECONDS] [PROGRAM]
#
#   --runs N        rounds of measurement (default 3)
#   --screen WxH    the Xvfb screen (default 1920x1080)
#   --scale S       resize the table to S times its designed size before
#                   measuring (default: the size it opens at)
#   --idle SECONDS  how long the table is left alone before it is read (default 6)
#   PROGRAM         the game (default build/bin/tanvorel)
#
# Needs Xvfb, xdotool, dbus and openbox (tools/install-deps.sh --with-accessibility
# brings the first two; apt-get install openbox aisleriot kpat for the rest).
# Other Qt programs running at the same time lower the game's private figure
# (the library pages they map too count as shared): the script says so
# beside any such reading.
set -eu
cd "$(dirname "$0")/.."
runs=3
screen=1920x1080
scale=""
idle=6
program=build/bin/tanvorel
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) program=$1; shift ;;
  esac
done
program=$(realpath "$program")
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "table_memory: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=""; wm=""; pids=""
cleanup() {
  for p in $pids; do kill "$p" 2>/dev/null || true; done
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "table_memory: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
else
  echo "(no openbox: windows without frames)"
fi
# A session of the same kind for every program: no sound server, no session bus.
unset XDG_RUNTIME_DIR PULSE_SERVER DBUS_SESSION_BUS_ADDRESS QT_LOGGING_RULES || true

# private_kb PID, resident_kb PID: from smaps_rollup.
private_kb() { awk '/^Private_(Clean|Dirty):/{s+=$2} END{print s}' "/proc/$1/smaps_rollup"; }
resident_kb() { awk '/^Rss:/{print $2}' "/proc/$1/smaps_rollup"; }
mb() { awk -v k="$1" 'BEGIN{printf "%.1f", k/1024}'; }

# wait_for COMMAND...: up to 30 s for COMMAND to print something.
wait_for() {
  for _ in $(seq 300); do
    out=$("$@" 2>/dev/null || true)
    [ -n "$out" ] && { echo "$out"; return 0; }
    sleep 0.1
  done
  return 1
}
windows_of() { xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null || true; }
narrow_window() {  # a window of PID narrower than 400 px: the name prompt
  for w in $(windows_of "$1" .); do
    wide=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/^ *Geometry: \([0-9]*\)x.*/\1/p')
    [ -n "$wide" ] && [ "$wide" -lt 400 ] && echo "$w"
  done
}
splash_children() { pgrep -P "$1" 2>/dev/null || true; }
splash_window() {
  for p in "$1" $(splash_children "$1"); do windows_of "$p" '^Tanvorel$'; done
}

field_kb() { awk -v f="$1:" '$1 == f {print $2}' "/proc/$2/smaps_rollup"; }
report() {  # NAME PID
  printf '%-9s private %5s MB (clean %5s, dirty %5s)   resident %6s MB   media libraries: %s\n' "$1" \
    "$(mb "$(private_kb "$2")")" "$(mb "$(field_kb Private_Clean "$2")")" "$(mb "$(field_kb Private_Dirty "$2")")" \
    "$(mb "$(resident_kb "$2")")" "$(grep -cE 'libQt6Multimedia|libgst' "/proc/$2/maps" || true)"
  # Pages of a library that another process maps too are shared, not
  # private: other Qt 6 programs running at the time lower the game's
  # private figure. Say how many there were.
  others=$(grep -l 'libQt6Core.so' /proc/[0-9]*/maps 2>/dev/null | grep -vc "^/proc/$2/maps$" || true)
  [ "$others" -eq 0 ] || echo "          ($others other processes mapped Qt 6 at the time: the private figure is low by their share)"
}

measure_game() {
  "$program" >"$work/game.out" 2>"$work/game.err" &
  game=$!
  pids="$pids $game"
  # The splash: a window of the game's child process (or of the game itself,
  # for a build that plays the splash in its own process).
  splash=$(wait_for splash_window "$game" | head -n 1) || { echo "no splash window" >&2; return 1; }
  child=$(splash_children "$game" | head -n 1)
  [ -n "$child" ] || child=$game
  sleep 1
  xdotool windowactivate --sync "$splash" key Escape 2>/dev/null || xdotool key --window "$splash" Escape
  prompt=$(wait_for narrow_window "$game" | head -n 1) || { echo "no name prompt" >&2; return 1; }
  xdotool windowactivate --sync "$prompt" key Return 2>/dev/null || xdotool key --window "$prompt" Return
  for _ in $(seq 100); do
    [ -z "$(narrow_window "$game")" ] && { [ "$child" = "$game" ] || ! kill -0 "$child" 2>/dev/null; } && break
    sleep 0.1
  done
  table=$(windows_of "$game" '^Tanvorel$' | head -n 1)
  if [ -n "$scale" ] && [ -n "$table" ]; then
    xdotool windowsize --sync "$table" "$(awk -v s="$scale" 'BEGIN{printf "%d", 792*s}')" \
      "$(awk -v s="$scale" 'BEGIN{printf "%d", 554*s}')" 2>/dev/null || true
  fi
  sleep "$idle"
  geometry=$(xdotool getwindowgeometry "$table" 2>/dev/null | sed -n 's/^ *Geometry: //p')
  report "tanvorel" "$game"
  if [ "$child" = "$game" ]; then
    echo "          (table $geometry; splash in the game's process)"
  else
    echo "          (table $geometry; splash process $(kill -0 "$child" 2>/dev/null && echo 'still running' || echo 'ended'))"
  fi
  kill "$game"; wait "$game" 2>/dev/null || true
}

measure_other() {  # NAME COMMAND...: the process named NAME that COMMAND starts
  name=$1; shift
  command -v "$1" >/dev/null || { echo "$name: not installed"; return 0; }
  # KDE's programs will not start without a session bus: each gets one of
  # its own, which ends with it.
  dbus-run-session -- "$@" >/dev/null 2>&1 &
  session=$!
  pids="$pids $session"
  other=$(wait_for pgrep -n -x "$name") || { echo "$name: did not start"; return 0; }
  if ! wait_for windows_of "$other" . >/dev/null; then
    echo "$name: no window"
  else
    sleep "$idle"
    report "$name" "$other"
  fi
  kill "$other" 2>/dev/null || true
  wait "$session" 2>/dev/null || true
}

echo "screen $screen${scale:+, table at scale $scale}; $runs runs; idle ${idle} s before each reading"
for run in $(seq "$runs"); do
  echo "run $run"
  measure_game
  measure_other sol /usr/games/sol
  measure_other kpat /usr/games/kpat --gametype klondike
done
