#!/usr/bin/env bash
# Fuzzes every target of tests/fuzz at once for SECONDS each, from its seed
# corpus. New inputs go to BUILD/corpus/<target>, crashes to
# BUILD/artifacts/<target>/, each run's output to BUILD/logs/<target>.log; the
# last figures of each run are printed at the end.
# Usage: tools/fuzz.sh BUILD SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in tests/fuzz/*/corpus; do
        targets+=("$(basename "$(dirname "$dir")")")
    done
fi

# The list file targets make a home with files for every process and write
# files for every input: a memory-backed folder keeps that from being the cost
# of the run, and one folder for the run lets the homes of processes that
# crashed go with it.
base=${TMPDIR:-/tmp}
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then
    base=/dev/shm
fi
TMPDIR=$(mktemp -d "$base/pelmora-fuzz-run.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

# Fresh blocks unfilled, and shorter allocation stacks: a fifth more inputs a second.
export ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:malloc_context_size=8}

pids=()
for target in "${targets[@]}"; do
    program=$build/tests/fuzz/fuzz_$target
    corpus=$build/corpus/$target
    artifacts=$build/artifacts/$target
    mkdir -p "$corpus" "$artifacts" "$build/logs"
    options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536
             -print_final_stats=1 -artifact_prefix="$artifacts/")
    for dict in tests/fuzz/"$target"/*.dict; do
        [ -e "$dict" ] && options+=(-dict="$dict")
    done
    echo "fuzzing $target for $seconds s"
    QT_QPA_PLATFORM=offscreen "$program" "${options[@]}" ${FUZZ_OPTIONS:-} "$corpus" \
        "tests/fuzz/$target/corpus" \
        >"$build/logs/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    if ! wait "${pids[$i]}"; then
        failed=1
    fi
    target=${targets[$i]}
    echo "== $target: $(find "$build/corpus/$target" -type f | wc -l) corpus files"
    grep -E '^#[0-9]+.*(cov|DONE)' "$build/logs/$target.log" | tail -1 || true
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' \
        "$build/logs/$target.log" || true
    if grep -qE 'ERROR: |SUMMARY: |Test unit written' "$build/logs/$target.log"; then
        grep -E 'ERROR: |SUMMARY: |Test unit written' "$build/logs/$target.log"
    fi
done
exit $failed
