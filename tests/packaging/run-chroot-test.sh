#!/usr/bin/env bash
# Installs the packages on a clean Debian 12 made by debootstrap, as an administrator
# would (apt, --no-install-recommends), and starts the simulator there the way its
# desktop entry does, on an X server of the host: the system holds only the fonts the
# packages bring, so the window is drawn with them. Checks that the caption above the
# D field is drawn whole, keeps a screenshot, runs brinell-key, and purges both
# packages without a trace. With "qt5" the packages are those built against Qt 5, and
# the system must end up without any Qt 6 library. Needs root and Debian's mirror.
# The fresh system is kept as a tarball in the output folder for the next run.
#   run-chroot-test.sh <folder-with-packages> <output-folder> [qt5]
set -euo pipefail
trap 'echo "run-chroot-test.sh: line $LINENO failed" >&2' ERR
packages=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")
suffix=
[ "${3:-}" = qt5 ] && suffix=-qt5
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
base="$output/debian12-minbase.tar"
work=$(mktemp -d)
root="$work/root"
mounts=()
cleanup() {
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" || true; done
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    # Never into a mount that is still there.
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

if [ ! -s "$base" ]; then
    debootstrap --variant=minbase bookworm "$work/fresh" "$mirror" > "$work/debootstrap.log" 2>&1 ||
        { tail -n 30 "$work/debootstrap.log"; exit 1; }
    tar -C "$work/fresh" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf --one-file-system "$work/fresh"
fi
mkdir "$root"
tar -C "$root" -xf "$base"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_into() { mkdir -p "$root$2" && mount "${@:3}" "$1" "$root$2" && mounts+=("$root$2"); }
mount_into proc /proc -t proc
mount_into /dev /dev --bind
mount_into /tmp/.X11-unix /tmp/.X11-unix --bind

mkdir "$root/packages"
cp "$packages/brinell_"*"_amd64$suffix.deb" "$packages/brinell-teacher_"*"_amd64$suffix.deb" "$root/packages/"
debs=()
for deb in "$root"/packages/*.deb; do debs+=("/packages/$(basename "$deb")"); done
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
{
    in_root apt-get update
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${debs[@]}"
} > "$work/apt.log" 2>&1 || { tail -n 40 "$work/apt.log"; exit 1; }

# The fonts on the system are the ones the packages depend on and nothing else.
fonts=$(in_root dpkg-query -W -f '${Package} ${Status}\n' 'fonts-*' 'ttf-*' 2>/dev/null | awk '/ installed$/ {print $1}' | sort | tr '\n' ' ')
echo "Fonts installed: $fonts"
test "$fonts" = "fonts-dejavu-core fonts-liberation2 " || test "$fonts" = "fonts-liberation2 "
if [ -n "$suffix" ]; then
    if in_root dpkg-query -W -f '${Package} ${Status}\n' 'libqt6*' 2>/dev/null | grep ' installed$'; then
        echo "The Qt 5 package brought Qt 6 libraries."; exit 1
    fi
fi
in_root brinell-key --material 1 | grep -q '4.3711'

# An X server of the host; the program in the chroot reaches it through the bound socket.
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp > "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

entry="$root/usr/share/applications/brinell.desktop"
path=$(sed -n 's/^Path=//p' "$entry")
exec_line=$(sed -n 's/^Exec=//p' "$entry")
title='Определение твердости по Бринеллю'

# Starts the program as its entry does, screenshots the setup window and prints where the ink of the caption
# " диаметр шарика индентора " ends: the caption is 280 by 30 pixels at (554, 8), black on pale green, left-aligned,
# with a space at its end, so when it is drawn whole its ink ends before the label's right edge; in a wider face the
# last letter is cut at the edge.
caption_ink_end() {
    chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
        sh -c "cd '$path' && exec $exec_line" > "$work/brinell.log" 2>&1 &
    local program=$! window=
    for _ in $(seq 100); do
        window=$(xdotool search --name "$title" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { cat "$work/brinell.log" >&2; return 1; }
    sleep 1
    import -window "$window" "$1"
    kill "$program"
    wait "$program" 2>/dev/null || true
    convert "$1" -crop 280x30+554+8 +repage -colorspace gray -threshold 40% -negate -trim -format '%w %X' info: |
        { read -r width left; echo $((left + width)); }
}

ink_end=$(caption_ink_end "$output/setup-window$suffix.png")
echo "The caption's ink ends at $ink_end of 280 pixels."
[ "$ink_end" -le 276 ] || { echo "The caption above the D field is cut."; exit 1; }

# Without the Liberation fonts the same measure finds the caption cut, as it was before the packages depended on them.
in_root dpkg --remove --force-depends fonts-liberation2 > /dev/null 2>&1
ink_end=$(caption_ink_end "$work/without-liberation.png")
echo "Without Liberation Sans the caption's ink ends at $ink_end."
[ "$ink_end" -gt 276 ]
in_root apt-get install -y --no-install-recommends fonts-liberation2 > /dev/null 2>&1

# Purged, the packages leave nothing behind.
in_root apt-get purge -y brinell brinell-teacher > "$work/purge.log" 2>&1 || { cat "$work/purge.log"; exit 1; }
left=$(find "$root/usr/share/brinell" "$root/usr/share/doc/brinell" "$root/usr/share/doc/brinell-teacher" \
    "$root/usr/bin/brinell" "$root/usr/bin/brinell-key" 2>/dev/null || true)
[ -z "$left" ] || { echo "Left after purge: $left"; exit 1; }
echo "The packages install, start with every caption whole and purge on a clean Debian 12."
