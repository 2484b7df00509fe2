#!/bin/sh
# Runs a command on a virtual X server of its own with a notification area:
# Xvfb through xvfb-run, and trayer docked at the bottom right as the tray.
# No session bus: the icon must use the X tray, not StatusNotifierItem.
set -eu
if [ -z "${ZEMBRA_TRAY_SERVER:-}" ]; then
    export ZEMBRA_TRAY_SERVER=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
unset DBUS_SESSION_BUS_ADDRESS
trayer --edge bottom --align right --widthtype request --height 24 \
    --SetDockType false --SetPartialStrut false >/dev/null 2>&1 &
tray=$!
trap 'kill "$tray" 2>/dev/null || true' EXIT
status=0
"$@" || status=$?
exit "$status"
