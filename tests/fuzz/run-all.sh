#!/bin/sh
# Runs every fuzz target of a sanitizer build for a bounded time each, from
# its seed corpus (copied, so the repository's corpus does not grow), with
# its dictionary where it has one. A crash fails the run and leaves the input
# in the working folder of that target.
#   tests/fuzz/run-all.sh build-asan/tests/fuzz 30
set -eu
bin=$(cd "$1" && pwd)
seconds=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)
work=$bin/fuzz-runs
status=0
passed=0
failed=0
for corpus in "$here"/corpus/*/; do
    name=$(basename "$corpus")
    target=$bin/$name
    if [ ! -x "$target" ]; then
        echo "fuzz: $name was not built" >&2
        failed=$((failed + 1))
        status=1
        continue
    fi
    rm -rf "$work/$name"
    mkdir -p "$work/$name/corpus"
    cp "$corpus"* "$work/$name/corpus/"
    dict=""
    base=${name#fuzz_}
    [ -f "$here/$base.dict" ] && dict="-dict=$here/$base.dict"
    start=$(date +%s)
    # shellcheck disable=SC2086
    if (cd "$work/$name" && "$target" $dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 corpus >log.txt 2>&1); then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log.txt")
        echo "fuzz: $name: $runs inputs in $(( $(date +%s) - start )) s, clean"
        passed=$((passed + 1))
    else
        echo "fuzz: $name FAILED; the end of its log ($work/$name/log.txt):" >&2
        tail -40 "$work/$name/log.txt" >&2
        failed=$((failed + 1))
        status=1
    fi
done
echo "fuzz: $passed passed, $failed failed"
exit $status
