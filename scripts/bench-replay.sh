#!/bin/bash
# How long a replay takes to watch at each speed, against the same replay at
# 1x in the same run: one Adventure game of Rabbit Burrow is recorded (a blow
# downward every 300 ms of 20 ms frames, to the end floor), then watched with
# --replay at 1x, 2x, 4x and 8x, each to "Replay matches". Every figure is the
# whole run of the game, start-up included (the same for every speed).
#
#   scripts/bench-replay.sh [BUILD]      (make bench-replay runs it)
#
# CORES=6,7 runs everything (the X server too) on these cores only; REPEAT=3
# watches every speed three times, alternating, and prints each run.
set -eu

build=${1:-build}
build=$(cd "$build" && pwd)
repeat=${REPEAT:-1}
if [ -z "${DISPLAY:-}" ]; then
    exec ${CORES:+taskset -c "$CORES"} xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
fi
work=$(mktemp -d /tmp/delvora-bench-replay.XXXXXX)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy DELVORA_NO_ERROR_BOX=1

{
    for ((f = 10; f < 1800; f += 15)); do
        echo "$f keydown DOWN"; echo "$((f + 1)) key SPACE"; echo "$((f + 2)) keyup DOWN"
    done
    for ((f = 200; f < 1800; f += 400)); do
        echo "$f keydown LEFT"; echo "$((f + 20)) keyup LEFT"
        echo "$((f + 200)) keydown RIGHT"; echo "$((f + 215)) keyup RIGHT"
    done
    echo "1801 quit"
} | sort -n -s -k1,1 > "$work/dig.txt"
"$build/delvora" --config-dir "$work/config" --play adventure:burrow --seed 1 --frame-ms 20 --script "$work/dig.txt"
cp "$work/config/replays/last.replay" "$work/game.replay"
frames=$(sed -n 's/^frames //p' "$work/game.replay")
recorded=$(awk '/^F / { ms += $2 } END { printf "%.1f", ms / 1000 }' "$work/game.replay")
echo "recorded game: $frames frames, $recorded s of play"

declare -A total
for ((r = 0; r < repeat; r++)); do
    for speed in 1 2 4 8; do
        start=$(date +%s.%N)
        status=0
        "$build/delvora" --config-dir "$work/config" --replay "$work/game.replay" --replay-speed "$speed" || status=$?
        end=$(date +%s.%N)
        verdict=$(grep -a -o "Replay matches\|Replay differs.*" "$work/config/delvora.log" | tail -1)
        seconds=$(awk "BEGIN { print $end - $start }")
        total[$speed]=$(awk "BEGIN { print ${total[$speed]:-0} + $seconds }")
        printf "%sx: %6.2f s  status %d  %s\n" "$speed" "$seconds" "$status" "$verdict"
    done
done
for speed in 2 4 8; do
    printf "%sx took %.3f of the time of 1x\n" "$speed" "$(awk "BEGIN { print ${total[$speed]} / ${total[1]} }")"
done
