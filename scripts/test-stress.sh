#!/bin/sh
# Runs the built suite again and again where a slow machine would break a test
# that depends on time: pinned to two cores, on one core, and on two cores
# while every other core is kept busy. Each run's result and time go to the
# report; the script fails if any run failed.
#   scripts/test-stress.sh [BUILD [RUNS]]      (make test-stress RUNS=10)
#   STRESS_MODES="two loaded" scripts/test-stress.sh build 3
#   CTEST_ARGS="-R e2e_" scripts/test-stress.sh build 5   (a part of the suite)
set -u
build=$(cd "${1:-build}" && pwd)
runs=${2:-10}
modes=${STRESS_MODES:-two one loaded}
report=$build/test-stress.txt
# The cores this script may use, in the order the system lists them.
cores=$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | while IFS=- read -r a b; do seq "$a" "${b:-$a}"; done)
first=$(echo "$cores" | sed -n 1p)
second=$(echo "$cores" | sed -n 2p)
others=$(echo "$cores" | sed 1,2d)
[ -n "$second" ] || { echo "test-stress: two cores are needed" >&2; exit 2; }

load=""
start_load() {
    for core in $others; do
        taskset -c "$core" sh -c 'while :; do :; done' &
        load="$load $!"
    done
}
stop_load() {
    for pid in $load; do kill "$pid" 2>/dev/null; done
    for pid in $load; do wait "$pid" 2>/dev/null; done
    load=""
}
trap 'stop_load' EXIT
trap 'exit 130' INT TERM

failed=0
: > "$report"
for mode in $modes; do
    case $mode in
        two) pin=$first,$second jobs=2 ;;
        one) pin=$first jobs=1 ;;
        loaded) pin=$first,$second jobs=2; start_load ;;
        *) echo "test-stress: unknown mode $mode (two, one, loaded)" >&2; exit 2 ;;
    esac
    i=1
    while [ "$i" -le "$runs" ]; do
        log=$build/test-stress-$mode-$i.log
        begin=$(date +%s)
        # shellcheck disable=SC2086
        if (cd "$build" && taskset -c "$pin" xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
                ctest --output-on-failure -j "$jobs" ${CTEST_ARGS:-} >"$log" 2>&1); then
            result=passed
        else
            result="FAILED: $(grep -E '^[[:space:]]*[0-9]+ - ' "$log" | sed 's/^[[:space:]]*[0-9]* - //' | tr '\n' ' ')"
            failed=$((failed + 1))
        fi
        line="test-stress: $mode run $i/$runs on cores $pin (load average $(cut -d' ' -f1 /proc/loadavg)): $result in $(( $(date +%s) - begin )) s"
        echo "$line" | tee -a "$report"
        i=$((i + 1))
    done
    stop_load
done
echo "test-stress: $failed failed; the report is $report, each run's output $build/test-stress-MODE-N.log"
[ "$failed" -eq 0 ]
