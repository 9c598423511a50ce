#!/bin/sh
# Runs every fuzz target of a sanitizer build for a bounded time each, from
# its seed corpus (copied, so the repository's corpus does not grow), with
# its dictionary where it has one; as many targets at once as there are cores
# to run on (JOBS overrides), so the time scales with the machine and each
# target still gets its full time. A crash fails the run and leaves the input
# in the working folder of that target.
#   tests/fuzz/run-all.sh build-asan/tests/fuzz 30
#   tests/fuzz/run-all.sh --one build-asan/tests/fuzz 30 fuzz_config   (one target; used by the above)
set -eu
here=$(cd "$(dirname "$0")" && pwd)

# One target: its line of the report, and "passed" or "failed" in its folder.
run_one() {
    bin=$1 seconds=$2 name=$3
    work=$bin/fuzz-runs
    target=$bin/$name
    rm -rf "${work:?}/$name"
    mkdir -p "$work/$name/corpus"
    if [ ! -x "$target" ]; then
        echo "fuzz: $name was not built" >&2
        echo failed > "$work/$name/result"
        return 0
    fi
    cp "$here/corpus/$name/"* "$work/$name/corpus/"
    dict=""
    base=${name#fuzz_}
    [ -f "$here/$base.dict" ] && dict="-dict=$here/$base.dict"
    start=$(date +%s)
    # shellcheck disable=SC2086
    if (cd "$work/$name" && "$target" $dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 corpus >log.txt 2>&1); then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log.txt")
        echo "fuzz: $name: $runs inputs in $(( $(date +%s) - start )) s, clean"
        echo passed > "$work/$name/result"
    else
        echo "fuzz: $name FAILED after $(( $(date +%s) - start )) s; its log: $work/$name/log.txt" >&2
        echo failed > "$work/$name/result"
    fi
}

if [ "${1:-}" = "--one" ]; then
    run_one "$(cd "$2" && pwd)" "$3" "$4"
    exit 0
fi

bin=$(cd "$1" && pwd)
seconds=${2:-30}
jobs=${JOBS:-$(nproc)}
work=$bin/fuzz-runs
mkdir -p "$work"
names=""
for corpus in "$here"/corpus/*/; do
    names="$names $(basename "$corpus")"
done
start=$(date +%s)
# shellcheck disable=SC2086
printf '%s\n' $names | xargs -P "$jobs" -I '{}' sh "$here/run-all.sh" --one "$bin" "$seconds" '{}'
passed=0
failed=0
for name in $names; do
    if [ "$(cat "$work/$name/result" 2>/dev/null)" = passed ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        if [ -f "$work/$name/log.txt" ]; then
            echo "fuzz: the end of $name's log ($work/$name/log.txt):" >&2
            tail -40 "$work/$name/log.txt" >&2
        fi
    fi
done
echo "fuzz: $passed passed, $failed failed, $jobs at once, $(( $(date +%s) - start )) s"
[ "$failed" -eq 0 ]
