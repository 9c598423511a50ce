#!/bin/bash
# The frame benchmark: the game's frame against two yardsticks, case by case,
# each run right before the game run it is compared with, so all three see the
# same load on a shared machine: the bare engine (an empty scene) and the fill
# (one textured quad over the whole window, the least a frame that covers the
# window can cost on a software renderer). With REPEAT=5 the three alternate
# five times, and a summary line gives the medians over the repeats.
#
#   scripts/bench-frame.sh [BUILD]      (make bench-frame runs it)
#
# Settings, from the environment:
#   CORES=0,1         run everything (the X server too) on these cores only
#   FRAMES=600        frames measured per run, after the warm-up
#   REPEAT=1          runs of every case
#   CASES="..."       the cases to run (default: all; see `case_list`)
#   GAMES="a/delvora b/delvora"   game binaries to compare in the same run;
#                     BINARY:DATA_DIR runs one with another data folder
#   DATA=DIR          the game's data folder (default: the build's)
#   KEEP=1            keep the runs' scripts, settings and logs
#   SETTINGS="FSAA = 4; player_model = tom"   more lines for the game's settings file
#   SHADER_CACHE=1    keep Mesa's shader cache: by default every run is a first
#                     launch, which compiles each shader the frame needs anew
#
# Every figure is the whole main-loop pass (update + render) in ms.
set -eu

build=${1:-build}
build=$(cd "$build" && pwd)
frames=${FRAMES:-600}
repeat=${REPEAT:-1}
games=${GAMES:-$build/delvora}
bare=$build/benchmarks/delvora_bare_frame
warm=60 # loading, the first frames' programs and the "Start" message

if [ -z "${DISPLAY:-}" ]; then
    # One X server for the whole run, on the same cores as the game.
    exec ${CORES:+taskset -c "$CORES"} xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
fi
if [ -n "${CORES:-}" ] && [ -z "${BENCH_PINNED:-}" ]; then
    export BENCH_PINNED=1
    exec taskset -c "$CORES" "$0" "$@"
fi
work=$(mktemp -d /tmp/delvora-bench.XXXXXX)
trap '[ -n "${KEEP:-}" ] && echo "runs kept in $work" || rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy DELVORA_NO_ERROR_BOX=1
[ -n "${SHADER_CACHE:-}" ] || export MESA_SHADER_CACHE_DISABLE=true

# The Adventure levels, one per line as "section scene".
levels() {
    awk -F' *= *' '/^\[/ { gsub(/[][]/, ""); s = $0 } /^background_scene/ { print s, $2 }' \
        "${DATA:-$build}/media/levels/levels.cfg"
}

case_list() {
    echo "infinite 640x480"
    echo "infinite 1024x768"
    levels | while read -r level scene; do echo "adventure:$level($scene) 640x480"; done
    echo "menu 1024x768"
    echo "menu-blur 1024x768"
    echo "menu-blur 640x480"
    echo "pause 640x480"
    echo "deep 640x480"
}

# A blow downward every 300 ms and a walk now and then (20 ms frames), from
# frame $1 for $2 frames; then "stats" and quit.
digging() {
    local from=$1 count=$2 f
    for ((f = from; f < from + count; f += 15)); do
        echo "$f keydown DOWN"
        echo "$((f + 1)) key SPACE"
        echo "$((f + 2)) keyup DOWN"
        if (((f - from) % 400 == 195)); then echo "$((f + 3)) keydown LEFT"; echo "$((f + 12)) keyup LEFT"; fi
        if (((f - from) % 400 == 390)); then echo "$((f + 3)) keydown RIGHT"; echo "$((f + 12)) keyup RIGHT"; fi
    done
}

# A blow downward every 300 ms of a 100 ms-a-frame game, a step aside now and then.
deep_digging() {
    local f
    for ((f = 10; f < $1 - 10; f += 3)); do
        echo "$f keydown DOWN"; echo "$((f + 1)) key SPACE"; echo "$((f + 2)) keyup DOWN"
    done
    for ((f = 50; f < $1 - 60; f += 90)); do
        echo "$f keydown LEFT"; echo "$((f + 2)) keyup LEFT"
        echo "$((f + 45)) keydown RIGHT"; echo "$((f + 47)) keyup RIGHT"
    done
}

# "board-1-median deep-median board" of a deep run: the statistics blocks
# paired in order with the boards the dumps name; the deep one is the first
# at board 40 (the 39th below the first) or else the deepest reached.
deep_figures() {
    local dir=$1
    # The first block holds the loading frames.
    paste <(awk '/^frame +ms:/ { print $6 }' "$dir/out") \
        <(grep -o 'DUMP player .* board [0-9]*' "$dir/config/delvora.log" | awk '{ print $NF }') | tail -n +2 |
        awk 'NF == 2 { if (first == "") first = $1; if (!done) { deep = $1; board = $2 } if ($2 >= 39) done = 1 }
             END { print (first == "" ? "-" : first), (deep == "" ? "-" : deep), (board == "" ? "-" : board + 1) }'
}

# Writes the script and the settings of a case; prints the game's arguments.
prepare() {
    local name=$1 size=$2 dir=$3
    local w=${size%x*} h=${size#*x} blur=1
    mkdir -p "$dir/config"
    case $name in menu) blur=0 ;; esac
    printf '#delvora config file\n\nresolution = %s x %s\ncompositors = %s\n' "$w" "$h" "$blur" >"$dir/config/config.cfg"
    tr ';' '\n' <<<"${SETTINGS:-}" | sed 's/^ *//' >>"$dir/config/config.cfg"
    local end=$((warm + frames))
    case $name in
    infinite)
        { echo "$warm stats"; digging 10 $((end - 20)); } | sort -n -s -k1,1 >"$dir/script"
        echo "--frame-ms 20 --play infinite:easy" ;;
    adventure:*)
        { echo "$warm stats"; digging 10 $((end - 20)); } | sort -n -s -k1,1 >"$dir/script"
        local level=${name#adventure:}
        echo "--frame-ms 20 --play adventure:${level%(*}" ;;
    menu | menu-blur)
        # The intro goes at once; the menu's fade in takes two seconds (100 frames).
        end=$((warm + 120 + frames))
        printf '5 key ESCAPE\n%d stats\n' $((warm + 120)) >"$dir/script"
        echo "--frame-ms 20" ;;
    pause)
        printf '20 key P\n%d stats\n' "$warm" >"$dir/script"
        echo "--frame-ms 20 --play infinite:easy" ;;
    deep)
        # A fast game (100 ms a frame) dug straight down for many boards,
        # with the statistics and the board number every 100 frames.
        end=${DEEP_FRAMES:-4000}
        { deep_digging "$end"; for ((f = 100; f < end; f += 100)); do echo "$f stats"; echo "$f dump"; done; } |
            sort -n -s -k1,1 >"$dir/script"
        echo "--frame-ms 100 --play infinite:easy" ;;
    esac
    echo "$end quit" >>"$dir/script"
}

# "median p99 max first-frame" of the last statistics block of a run's output.
figures() {
    awk '/^first frame after/ { if (first == "") first = $4 }
         /^frames/ { median = ""; p99 = ""; max = "" }
         /^frame +ms:/ { median = $6; p99 = $8; max = $10 }
         END { print (median == "" ? "-" : median), (p99 == "" ? "-" : p99), (max == "" ? "-" : max),
                     (first == "" ? "-" : first) }'
}

# The bare engine's frame, or with "fill" the textured quad over the window.
run_bare() {
    local size=$1 what=${2:-}
    timeout 120 "$bare" "${size%x*}" "${size#*x}" "$frames" 0 $what 2>/dev/null | figures
}

run_game() {
    local game=${1%%:*} name=$2 size=$3 dir=$4 args data=${DATA:-}
    [[ $1 == *:* ]] && data=${1#*:}
    args=$(prepare "$name" "$size" "$dir")
    # shellcheck disable=SC2086
    # A fatal error would wait for its message box to be closed.
    timeout 900 "$game" --config-dir "$dir/config" ${data:+--data-dir "$data"} --seed 7 --stats \
        --script "$dir/script" $args 2>"$dir/stderr" </dev/null | tee "$dir/out" | figures
}

echo "Frame benchmark: cores ${CORES:-all ($(nproc))}, $frames frames a run after $warm warm-up, shader cache" \
    "$([ -n "${MESA_SHADER_CACHE_DISABLE:-}" ] && echo off || echo on), load $(cut -d' ' -f1-3 /proc/loadavg)"
columns='%-24s %-9s %-22s %8s %8s %8s %8s %8s %7s %7s %9s\n'
printf "$columns" case size game bare-med fill-med median p99 max /bare /fill start-ms
results=$work/results
: >"$results"
n=0
case_list | while read -r name size; do
    if [ -n "${CASES:-}" ] && ! grep -qw -- "${name%%(*}" <<<"$CASES" && ! grep -qw -- "${name%%:*}" <<<"$CASES"; then
        continue
    fi
    for ((r = 0; r < repeat; r++)); do
        for game in $games; do
            n=$((n + 1))
            if [ "$name" = deep ]; then
                run_game "$game" deep "$size" "$work/run$n" >/dev/null
                read -r b1 bn board < <(deep_figures "$work/run$n")
                echo "deep: $(basename "$(dirname "${game%%:*}")") $size board 1 median $b1 ms, board $board median $bn ms" \
                    "($(awk -v a="$b1" -v b="$bn" 'BEGIN { if (a > 0) printf "%+.0f%%", 100 * (b - a) / a; else print "-" }'))"
                continue
            fi
            read -r bmed _ _ _ < <(run_bare "$size")
            read -r fmed _ _ _ < <(run_bare "$size" fill)
            read -r med p99 max first < <(run_game "$game" "$name" "$size" "$work/run$n")
            ratio() { awk -v g="$1" -v b="$2" 'BEGIN { if (b > 0 && g != "-") printf "%.1f", g / b; else print "-" }'; }
            label=$(basename "$(dirname "$(dirname "${game%%:*}")")")/$(basename "$(dirname "${game%%:*}")")
            [[ $game == *:* ]] && label="$label:$(basename "${game#*:}")"
            printf "$columns" "$name" "$size" "$label" "$bmed" "$fmed" "$med" "$p99" "$max" \
                "$(ratio "$med" "$bmed")" "$(ratio "$med" "$fmed")" "$first" | tee -a "$results"
        done
    done
done

# The medians over the repeats, case by case and game by game.
if [ "$repeat" -gt 1 ]; then
    echo "medians of $repeat runs:"
    awk -v columns="$columns" '
        function median(list,   n, a, i, j, t) {
            n = split(list, a, " ")
            for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        { key = $1 " " $2 " " $3; if (!(key in seen)) { seen[key] = 1; order[++keys] = key }
          for (c = 4; c <= 8; c++) v[key, c] = v[key, c] " " $c; v[key, 11] = v[key, 11] " " $11 }
        END { for (k = 1; k <= keys; k++) { key = order[k]; split(key, id, " ")
                  b = median(v[key, 4]); f = median(v[key, 5]); g = median(v[key, 6])
                  printf columns, id[1], id[2], id[3], b, f, g, median(v[key, 7]), median(v[key, 8]),
                      sprintf("%.1f", b > 0 ? g / b : 0), sprintf("%.1f", f > 0 ? g / f : 0), median(v[key, 11]) } }' "$results"
fi
