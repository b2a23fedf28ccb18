#!/usr/bin/env bash
# Compares two recordings of tools/record-behaviour.sh: every file byte for
# byte, pictures (*.png) by their decoded pixels. Lists every difference;
# exit 0 when there is none, 1 when there is one.
# Usage: tools/compare-behaviour.sh OLD NEW
#   (PIXEL_COMPARE=program, default BUILD/tools/behaviour/pixel_compare, BUILD default build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pixel_compare=${PIXEL_COMPARE:-${BUILD:-$root/build}/tools/behaviour/pixel_compare}
old=$1
new=$2
for dir in "$old" "$new"; do
    if [ ! -d "$dir" ]; then
        echo "$dir is not a folder" >&2
        exit 2
    fi
done

listing() { (cd "$1" && find . -type f | LC_ALL=C sort); }
differences=0
while IFS= read -r line; do
    echo "$line"
    differences=$((differences + 1))
done < <(LC_ALL=C comm -3 <(listing "$old") <(listing "$new") |
    sed -e 's|^\t\./|only in NEW: |' -e 's|^\./|only in OLD: |')

while IFS= read -r file; do
    file=${file#./}
    if [[ $file == *.png ]]; then
        if ! report=$("$pixel_compare" "$old/$file" "$new/$file" 2>&1); then
            echo "pixels differ: $file: $report"
            differences=$((differences + 1))
        fi
    elif ! report=$(cmp -- "$old/$file" "$new/$file" 2>&1); then
        # "byte 15, line 2", or which of the two ends first.
        report=${report##* differ: }
        report=${report//"$old/$file"/OLD}
        report=${report//"$new/$file"/NEW}
        echo "bytes differ: $file: ${report#cmp: }"
        differences=$((differences + 1))
    fi
done < <(LC_ALL=C comm -12 <(listing "$old") <(listing "$new"))

if [ "$differences" -gt 0 ]; then
    echo "$differences differences"
    exit 1
fi
echo "no difference"
