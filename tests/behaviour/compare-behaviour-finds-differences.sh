#!/usr/bin/env bash
# tools/compare-behaviour.sh over pairs of small recordings: a byte changed
# in a file, a pixel changed in a picture and a file missing are each
# reported and fail the comparison; a picture whose file differs but whose
# pixels do not is no difference.
# Usage: compare-behaviour-finds-differences.sh COMPARE_SCRIPT PIXEL_COMPARE PICTURES SCRATCH
set -euo pipefail
compare=$1
export PIXEL_COMPARE=$2
pictures=$3
scratch=$4

# Makes the recording DIR: a list file, a picture and the registry text.
record() {
    mkdir -p "$1/corpus/en" "$1/pictures"
    printf 'Name\tQty\nMilk\t1\n' >"$1/corpus/en/list.storage"
    printf '[HKEY_LOCAL_MACHINE]\n' >"$1/corpus/en/list.registry.txt"
    cp "$pictures/base.png" "$1/pictures/page.png"
}

failures=0
# check NAME EXPECTED-EXIT EXPECTED-LINE CHANGE...: NEW is OLD with CHANGE run in it.
check() {
    local name=$1 expected_exit=$2 expected_line=$3
    shift 3
    rm -rf "$scratch"
    record "$scratch/old"
    record "$scratch/new"
    (cd "$scratch/new" && eval "$*")
    local output exit_code=0
    output=$("$compare" "$scratch/old" "$scratch/new") || exit_code=$?
    if [ "$exit_code" -ne "$expected_exit" ] || ! grep -qxF -- "$expected_line" <<<"$output"; then
        echo "FAIL $name: exit $exit_code (expected $expected_exit), output:"
        echo "$output"
        echo "expected the line: $expected_line"
        failures=$((failures + 1))
    fi
}

check identical 0 "no difference" true
check one-byte 1 "bytes differ: corpus/en/list.storage: byte 15, line 2" \
    "printf 'Name\tQty\nMilk\t2\n' >corpus/en/list.storage"
check one-pixel 1 "pixels differ: pictures/page.png: 1 of 16 pixels differ" \
    "cp '$pictures/one-pixel-off.png' pictures/page.png"
check same-pixels-other-bytes 0 "no difference" \
    "cp '$pictures/base-recompressed.png' pictures/page.png"
check shorter 1 "bytes differ: corpus/en/list.storage: EOF on NEW after byte 14, in line 2" \
    "printf 'Name\tQty\nMilk\t' >corpus/en/list.storage"
check missing-file 1 "only in OLD: corpus/en/list.registry.txt" "rm corpus/en/list.registry.txt"
check new-file 1 "only in NEW: corpus/en/copy.storage" "cp corpus/en/list.storage corpus/en/copy.storage"
rm -rf "$scratch"
exit $((failures > 0))
