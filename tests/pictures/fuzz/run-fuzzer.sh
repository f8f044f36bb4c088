#!/bin/sh
# Builds the JPEG fuzzer with clang, when its sources have changed, and runs it for a
# bounded time over the committed seeds. New inputs go to the work folder only.
#   run-fuzzer.sh CLANGXX SOURCE_ROOT WORK_FOLDER SECONDS
set -eu
clangxx=$1
root=$2
work=$3
seconds=$4

fuzzer="$work/picture_fuzzer"
sources="$root/tests/pictures/fuzz/PictureFuzzer.cpp $root/src/pictures/JpegPicture.cpp
    $root/src/pictures/JpegSession.cpp $root/src/pictures/DecodingWork.cpp
    $root/src/pictures/JpegErrors.cpp $root/src/pictures/JpegMarkers.cpp $root/src/pictures/ThreadCpuTime_posix.cpp
    $root/src/model/ProgramError.cpp"
mkdir -p "$work/corpus" "$work/findings"

changed=$(find "$root/src/pictures" "$root/src/model" "$root/tests/pictures/fuzz" -newer "$fuzzer" 2>/dev/null || true)
if [ ! -x "$fuzzer" ] || [ -n "$changed" ]; then
    # shellcheck disable=SC2086 # the source list is split on purpose
    "$clangxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined \
        -fno-sanitize-recover=undefined -I"$root/src" $sources -ljpeg -o "$fuzzer"
fi

# The decoder stops at one second of its processor time, some 3 to 5 s of work under
# the sanitizers, so 10 s for one input is a hang. The decoder's memory limit
# is 160 MiB and a file's copy at most 64 MiB, so 2 GiB is a leak or a runaway.
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/findings/" "$work/corpus" "$root/tests/pictures/fuzz-corpus"
