#!/usr/bin/env bash
# A student's trial as the Windows tests play it, on the display already set (a
# session of wine-session.sh), for the Windows program under Wine or, for the pixels
# to compare with, the Linux one:
#
#   tests/wine/trial-test.sh trial FOLDER SHOTS PROGRAM...
#       starts PROGRAM... in FOLDER; checks both windows' outer frames; takes material 1
#       by a click, D 5 and P 750 by typing; runs the trial to tick 60; magnifies, lays
#       the grid; a screenshot of each step and the magnified view alone in SHOTS
#   tests/wine/trial-test.sh missing-scheme FOLDER SHOTS PROGRAM...
#       FOLDER lacks схема-1.jpg: material 1 and the trial's start bring the message
#       box, in SHOTS
set -euo pipefail
mode=$1 folder=$2 shots=$3
shift 3
mkdir -p "$shots"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$folder" && exec "$@") >"$shots/program.log" 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

# The first window whose title is exactly this, waited for up to $2 seconds (60: Wine
# starts slowly).
window() {
    local id tries=0
    until id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt $((${2:-60} * 10)) ] || return 1
        sleep 0.1
    done
    echo "$id"
}
# A window's client area and the frame round it: "x y width height" on the screen.
client_area() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
outer_frame() {
    local x y w h l r t b
    read -r x y w h < <(client_area "$1")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
shot() { sleep "${2:-0.5}"; import -window root "$shots/$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
type_into() { # x y text
    click "$1" "$2"
    xdotool key ctrl+a
    xdotool type --delay 50 "$3"
}

setup=$(window "Определение твердости по Бринеллю") || { echo "FAIL: no setup window"; exit 1; }
sleep 1
read -r sx sy _ < <(client_area "$setup")

if [ "$mode" = trial ]; then
    [ "$(outer_frame "$setup")" = "168 12 1154 986" ] ||
        fail "setup window's outer frame: $(outer_frame "$setup"), not 168 12 1154 986"
    shot 01-setup-window
fi
click $((sx + 1010 + 30)) $((sy + 168 + 8))
if [ "$mode" = trial ]; then
    shot 02-material-1
    type_into $((sx + 839 + 50)) $((sy + 8 + 15)) 5
    type_into $((sx + 839 + 50)) $((sy + 40 + 15)) 750
    shot 03-ball-and-load-typed
fi
click $((sx + 560 + 280)) $((sy + 752 + 40))

trial=$(window "Испытание") || { echo "FAIL: no trial window"; exit 1; }
sleep 1
read -r tx ty _ < <(client_area "$trial")

# The first scheme picture is read when the trial starts.
if [ "$mode" = missing-scheme ]; then
    click $((tx + 776 + 52)) $((ty + 304 + 48))
    box=$(window Brinell) || { echo "FAIL: no message box"; exit 1; }
    shot 01-missing-scheme-message 1
    xdotool key Return
    exit 0
fi

[ "$(outer_frame "$trial")" = "35 40 909 815" ] ||
    fail "trial window's outer frame: $(outer_frame "$trial"), not 35 40 909 815"
shot 04-trial-window
click $((tx + 776 + 52)) $((ty + 304 + 48))
shot 05-trial-started 1
shot 06-tick-30 6.5
shot 07-tick-60 10
click $((tx + 432 + 52)) $((ty + 264 + 48))
shot 08-magnified
click $((tx + 544 + 48)) $((ty + 264 + 48))
shot 09-magnified-under-grid
import -window root -crop "450x300+$((tx + 432))+$((ty + 368))" +repage "$shots/magnified-view.png"

[ "$failures" = 0 ] || exit 1
