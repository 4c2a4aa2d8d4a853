#!/bin/sh
# Checks the table through the real accessibility bus, as a screen reader
# sees it: under Xvfb with the xcb platform, in a D-Bus session of its own
# with the AT-SPI bus and registry (Debian's at-spi2-core), read with
# python3-pyatspi. Takes well under a minute.
#
#   tools/accessibility/check.sh [path/to/tanvorel]     (default build/bin/tanvorel)
set -eu
cd "$(dirname "$0")/../.."
program=$(realpath "${1:-build/bin/tanvorel}")
export QT_LOGGING_RULES="qt.multimedia*=false"
exec dbus-run-session -- /usr/bin/python3 tools/accessibility/check.py "$program"
