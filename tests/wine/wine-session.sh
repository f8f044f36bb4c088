# Sourced by the Windows tests: a fresh Wine prefix set to Windows 10, on an Xvfb
# display of its own with openbox, the window manager the Linux tests use too.
#
#   wine_session_start FOLDER   the prefix in FOLDER/prefix; DISPLAY and WINEPREFIX set
#   wine_session_stop           ends Wine, openbox and Xvfb (also on exit)
#
# BRINELL_WINE_DISPLAY names the display number; otherwise the first free one from 90.

wine_session_start() {
    local folder=$1 number=${BRINELL_WINE_DISPLAY:-}
    if [ -z "$number" ]; then
        number=90
        while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
            number=$((number + 1))
        done
    fi
    export DISPLAY=:$number WINEPREFIX=$folder/prefix WINEARCH=win64 WINEDEBUG=-all
    # No menu entries or file associations in the user's desktop for what Wine installs.
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
    rm -rf "$WINEPREFIX" && mkdir -p "$folder"
    Xvfb "$DISPLAY" -screen 0 1400x1050x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    wine_session_xvfb=$!
    trap wine_session_stop EXIT
    local tries=0
    until xdpyinfo >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || { echo "Xvfb did not start on $DISPLAY"; return 1; }
        sleep 0.1
    done
    openbox >"$folder/openbox.log" 2>&1 &
    wine_session_openbox=$!
    wineboot --init >"$folder/wineboot.log" 2>&1
    winecfg /v win10 >>"$folder/wineboot.log" 2>&1
    wineserver --wait
}

wine_session_stop() {
    wineserver --kill 2>/dev/null || true
    [ -z "${wine_session_openbox:-}" ] || kill "$wine_session_openbox" 2>/dev/null || true
    [ -z "${wine_session_xvfb:-}" ] || kill "$wine_session_xvfb" 2>/dev/null || true
    wine_session_openbox= wine_session_xvfb=
}
