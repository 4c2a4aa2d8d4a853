#!/bin/sh
# Builds the Debian package from build/ and checks it as a packager and a
# user would: lintian (no errors), appstreamcli on the metadata,
# desktop-file-validate on the menu entry; installs it with apt; then runs
# the installed /usr/games/tanvorel: --help and --version with no display,
# an unknown argument refused, and a start under Xvfb with no sound server
# through the splash's skip button and the name prompt to the table, with
# nothing on stderr; then the same with GStreamer's plug-ins out of reach,
# where the splash has no video or music but the table is reached all the
# same.
#
#   tools/package-check.sh        (after tools/test.sh has built build/)
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh --with-package-tools
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
rm -f build/tanvorel_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/tanvorel_*_*.deb)
echo "== $deb"
dpkg-deb --info "$deb" | sed -n 's/^ \(Depends\|Installed-Size\):/  \1:/p'

work=$(mktemp -d)
game=""
xvfb=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

echo "== lintian"
# Root may run lintian here: the package is built and checked on a throwaway machine.
lintian --fail-on error --display-info "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"

echo "== metadata"
dpkg-deb -x "$deb" "$work/root"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$work/root/usr/share/applications/tanvorel.desktop"

echo "== apt install"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --reinstall "./$deb" >/dev/null
program=/usr/games/tanvorel
[ -x "$program" ] || fail "$program is not installed"

echo "== command line, no display"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version) || fail "--version failed"
echo "$out" | grep -q '^tanvorel (Tanvorel Card Cricket) [0-9]' || fail "--version printed: $out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help) || fail "--help failed"
echo "$out" | grep -q '^  /usr/share/games/tanvorel/Details$' || fail "--help does not name the installed side files: $out"
status=0
env -u DISPLAY "$program" --no-such-option 2>"$work/refused" || status=$?
[ "$status" -eq 2 ] || fail "an unknown argument gave exit status $status, not 2"
[ "$(wc -l <"$work/refused")" -eq 1 ] || fail "an unknown argument gave more than one line"

echo "== under Xvfb"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# xdotool, tried again when it cannot reach the display: on a busy machine an
# X connection now and then fails outright.
xdo() {
  tries=0
  until xdotool "$@" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -lt 10 ] || return 1
    sleep 0.2
  done
}
# The visible windows titled "Tanvorel", one id a line.
windows() { xdotool search --onlyvisible --name '^Tanvorel$' 2>/dev/null || true; }
width() { xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/^ *Geometry: \([0-9]*\)x.*/\1/p'; }

# play_to_table NAME [VAR=VALUE...]: starts the installed game with no sound
# server, presses the splash's skip button, answers the name prompt, and
# checks that the table is all that is left on screen; stderr in $work/NAME.err.
play_to_table() {
  name=$1
  shift
  for attempt in 1 2; do
    env -u XDG_RUNTIME_DIR -u PULSE_SERVER -u DBUS_SESSION_BUS_ADDRESS -u QT_LOGGING_RULES "$@" \
      "$program" >"$work/$name.out" 2>"$work/$name.err" &
    game=$!
    splash=""
    for _ in $(seq 300); do
      splash=$(windows | head -n 1)
      [ -n "$splash" ] && break
      kill -0 "$game" 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$splash" ] && break
    # The same flaky X connection, met by the game itself: once more.
    wait "$game" 2>/dev/null || true
    game=""
    grep -q 'could not connect to display' "$work/$name.err" && [ "$attempt" -eq 1 ] && continue
    fail "$name: no splash window: $(cat "$work/$name.err")"
  done
  sleep 1
  # The skip button: the strip of it inside the window's right edge, halfway
  # down the button. The splash opens scaled to the screen, so the designed
  # point (791, 241) is scaled by the window's width over its designed 792.
  wide=$(width "$splash")
  [ -n "$wide" ] || wide=792
  xdo mousemove --window "$splash" $((791 * wide / 792)) $((241 * wide / 792)) click 1
  prompt=""
  for _ in $(seq 300); do
    for w in $(windows); do
      wide=$(width "$w")
      [ "$w" != "$splash" ] && [ -n "$wide" ] && [ "$wide" -lt 400 ] && prompt=$w
    done
    [ -n "$prompt" ] && break
    sleep 0.1
  done
  [ -n "$prompt" ] || fail "$name: the skip button did not lead to the name prompt"
  xdo mousemove --window "$prompt" 20 10 windowfocus --sync "$prompt"
  xdo key --clearmodifiers ctrl+a
  xdo type --delay 10 "CI"
  xdo key Return
  table=""
  for _ in $(seq 300); do
    left=$(windows)
    if [ "$(echo "$left" | grep -c .)" -eq 1 ] && [ "$left" != "$splash" ] && [ "$left" != "$prompt" ]; then
      table=$left
      break
    fi
    sleep 0.1
  done
  [ -n "$table" ] || fail "$name: no table after the name prompt (windows: $(windows | tr '\n' ' '))"
  kill -0 "$game" 2>/dev/null || fail "$name: the game ended"
  sleep 1
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
  echo "  $name: splash, skip, name prompt, table"
}

play_to_table quiet
[ ! -s "$work/quiet.err" ] || fail "a start with no sound server printed: $(cat "$work/quiet.err")"

mkdir "$work/no-plugins"
play_to_table no-media GST_PLUGIN_SYSTEM_PATH_1_0="$work/no-plugins" GST_REGISTRY="$work/registry.bin"
[ "$(wc -l <"$work/no-media.err")" -eq 1 ] && grep -q '^tanvorel: no video or music: ' "$work/no-media.err" ||
  fail "without GStreamer's plug-ins stderr was not the one line expected: $(cat "$work/no-media.err")"

echo "package-check: all good"
