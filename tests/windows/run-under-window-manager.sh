#!/bin/sh
# Runs a test program on an X display of its own with the openbox window manager, as on
# a desktop, where windows are framed and placed by the window manager.
#
#   run-under-window-manager.sh PROGRAM [ARGUMENT ...]
#
# Without xvfb-run's own display: it starts Xvfb on a free display number itself.
set -eu

if [ -z "${BRINELL_UNDER_XVFB:-}" ]; then
    export BRINELL_UNDER_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

openbox >/dev/null 2>&1 &
manager=$!
trap 'kill $manager 2>/dev/null' EXIT
# The window manager announces itself on the root window once it manages the screen.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ]; then
        echo "run-under-window-manager.sh: openbox did not start" >&2
        exit 1
    fi
    sleep 0.05
done
"$@"
