#!/bin/sh
# Runs a command as the first run in a fresh account on a real X display:
# an X server of its own (Xvfb, on a display number the server picks, so
# parallel runs never collide), a new empty HOME, no XDG folders, no session
# bus named, nothing else of the caller's environment. Fails when a process
# started by the run is still alive after it (a bus daemon started on the
# program's behalf, say). Exits 77, which ctest counts as skipped, when Xvfb
# is not installed.
#
#   fresh_xvfb.sh COMMAND [ARG...]
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tanvorel-fresh.XXXXXX")
mkdir "$work/home"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
display=""
for _ in $(seq 100); do
  display=$(sed -n 's/^\([0-9][0-9]*\)$/\1/p' "$work/display" 2>/dev/null)
  [ -n "$display" ] && break
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "Xvfb did not start:"; cat "$work/xvfb.log"
  kill "$xvfb" 2>/dev/null; rm -rf "$work"
  exit 1
fi

# Every process of the run carries this mark in its environment. Of the
# caller's environment only the sanitizers' settings go through.
mark="TANVOREL_FRESH_RUN=$work"
env -i PATH="$PATH" HOME="$work/home" DISPLAY=":$display" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
  QT_LOGGING_RULES="qt.multimedia*=false" "$mark" \
  ${ASAN_OPTIONS+"ASAN_OPTIONS=$ASAN_OPTIONS"} ${UBSAN_OPTIONS+"UBSAN_OPTIONS=$UBSAN_OPTIONS"} \
  "$@"
status=$?

sleep 1
for environ in /proc/[0-9]*/environ; do
  pid=${environ#/proc/}; pid=${pid%/environ}
  if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "$mark"; then
    echo "still running after the run: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    kill -9 "$pid" 2>/dev/null
    status=1
  fi
done
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$work"
exit $status
