#!/usr/bin/env bash
# The installer under Wine (in a session of wine-session.sh): a silent install puts
# the program, not the key, into Program Files with a Start-menu shortcut started in
# the program's folder; /TEACHER adds the key and its shortcut; the uninstaller then
# leaves no file, folder, shortcut or registry key behind.
#
#   tests/wine/installer-test.sh SETUP.EXE ZIP
set -euo pipefail
setup=$1 zip=$2
here=$(cd "$(dirname "$0")" && pwd)
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Brinell"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Твердость по Бринеллю"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brinell'
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The files of the portable folder, which the installer must install alike.
expected=$(mktemp -d)
trap 'rm -rf "$expected"' EXIT
cmake -E chdir "$expected" cmake -E tar xf "$(realpath "$zip")"
list() { (cd "$1" && find . -type f | sort); }

install_with() {
    wine "$(realpath "$setup")" /S "$@"
    wineserver --wait
}

shortcut_field() { "$here/read-shortcut.py" "$1" | sed -n "s/^$2: //p"; }

install_with
[ -d "$folder" ] || fail "nothing installed in Program Files"
list "$expected"/* | grep -v '^./brinell-key.exe$' >"$expected/program"
list "$folder" | grep -v '^./uninstall.exe$' | diff - "$expected/program" ||
    fail "the installed files differ from the zip's (without the key)"
link="$menu/Твердость по Бринеллю.lnk"
if [ -e "$link" ]; then
    [ "$(shortcut_field "$link" target)" = 'C:\Program Files\Brinell\brinell.exe' ] ||
        fail "shortcut target: $(shortcut_field "$link" target)"
    [ "$(shortcut_field "$link" 'working folder')" = 'C:\Program Files\Brinell' ] ||
        fail "shortcut working folder: $(shortcut_field "$link" 'working folder')"
    [ "$(shortcut_field "$link" icon)" = 'C:\Program Files\Brinell\brinell.exe' ] ||
        fail "shortcut icon: $(shortcut_field "$link" icon)"
else
    fail "no Start-menu shortcut"
fi
[ ! -e "$menu/Варианты и ключ (brinell-key).lnk" ] || fail "the key's shortcut without the teacher's part"
wine reg query "$key" /v DisplayName >/dev/null 2>&1 || fail "no entry in the installed programs"

install_with /TEACHER
list "$expected"/* | diff - <(list "$folder" | grep -v '^./uninstall.exe$') ||
    fail "with the teacher's part, the installed files differ from the zip's"
[ -e "$menu/Варианты и ключ (brinell-key).lnk" ] || fail "no shortcut for the key"

wine "C:\\Program Files\\Brinell\\uninstall.exe" /S
wineserver --wait
[ ! -e "$folder" ] || fail "left behind: $(cd "$folder" && find . | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "the Start-menu folder is left"
! wine reg query "$key" >/dev/null 2>&1 || fail "the entry in the installed programs is left"

[ "$failures" = 0 ] && echo "installer: PASS" || { echo "installer: $failures failures"; exit 1; }
