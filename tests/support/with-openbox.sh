#!/bin/sh
# Runs a test program on the X display of xvfb-run with openbox framing its windows,
# as on a student's desktop: openbox is started, waited for, and ended with the test.
openbox --sm-disable &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done
"$@"
status=$?
kill "$wm"
exit "$status"
