#!/bin/bash
# Fuzzes every target at once for a number of seconds each, then prints what each did:
# executions, coverage, the inputs it kept and any finding.
#
#     fuzz/run.sh BUILD_FOLDER SECONDS [TARGET...]
#
# Each target starts from its seed corpus in fuzz/corpus/ and from what earlier runs kept in
# BUILD_FOLDER/corpus/TARGET; new inputs go there, findings to BUILD_FOLDER/findings/TARGET/.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?the build folder of the fuzz preset}
seconds=${2:?seconds per target}
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(store_reader store_differential store_writer guess_field)

# The seed corpus of each target, and the longest input it is given.
seeds() {
    case $1 in
    store_reader | store_differential) echo store_file ;;
    *) echo "$1" ;;
    esac
}
longest() {
    case $1 in
    store_reader | store_differential) echo 65536 ;;
    store_writer) echo 4096 ;;
    *) echo 4096 ;;
    esac
}
dictionary() {
    case $1 in
    store_*) echo "-dict=$here/store.dict" ;;
    esac
}

pids=()
for target in "${targets[@]}"; do
    program=$build/fuzz/fuzz_$target
    [ -x "$program" ] || { echo "no fuzz target $program" >&2; exit 2; }
    mkdir -p "$build/corpus/$target" "$build/findings/$target" "$build/logs"
    touch "$build/logs/$target.log.start"
    echo "Fuzzing $target for $seconds s (log: $build/logs/$target.log)"
    # The store reader bounds the processor time of one input itself. libFuzzer's own timeout
    # and report of slow inputs go by the clock, which a loaded machine stops now and then for
    # a minute (seen: two targets at the same second): the timeout only catches a hang.
    QT_QPA_PLATFORM=offscreen "$program" -max_total_time="$seconds" -timeout=300 \
        -report_slow_units=100000 \
        -malloc_limit_mb=64 -rss_limit_mb=2048 -max_len="$(longest "$target")" \
        $(dictionary "$target") -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target/" \
        "$build/corpus/$target" "$here/corpus/$(seeds "$target")" \
        >"$build/logs/$target.log" 2>&1 &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid"
done

status=0
printf '\n%-20s %12s %10s %10s %8s  %s\n' target executions "exec/s" coverage inputs findings
for target in "${targets[@]}"; do
    log=$build/logs/$target.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    inputs=$(find "$build/corpus/$target" -type f | wc -l)
    findings=$(find "$build/findings/$target" -type f -newer "$log.start" 2>/dev/null | wc -l)
    printf '%-20s %12s %10s %10s %8s  %s\n' "$target" "${runs:-?}" "${speed:-?}" \
        "${coverage:-?}" "$inputs" "$findings"
done
for target in "${targets[@]}"; do
    log=$build/logs/$target.log
    found=0
    for finding in $(find "$build/findings/$target" -type f -newer "$log.start" 2>/dev/null); do
        status=1
        found=1
        echo
        echo "$target found $finding:"
        grep -m1 -E '^\*\*\* |ERROR: |runtime error|SUMMARY' "$log"
        echo "Replay it: QT_QPA_PLATFORM=offscreen $build/fuzz/fuzz_$target $finding"
    done
    if [ $found = 0 ] && ! grep -q '^stat::number_of_executed_units' "$log"; then
        status=1
        echo
        echo "$target stopped early; the end of $log:"
        tail -5 "$log"
    fi
done
exit $status
