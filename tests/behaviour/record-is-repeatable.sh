#!/usr/bin/env bash
# behaviour_record run twice over the same storage files gives the same
# bytes, although every run has its own home, clock and save times; and it
# keeps what a partly read file leaves: the box and the copy kept beside it.
# Usage: record-is-repeatable.sh BEHAVIOUR_RECORD COMPARE_SCRIPT PIXEL_COMPARE CORPUS SCRATCH
set -euo pipefail
record=$1
compare=$2
export PIXEL_COMPARE=$3
corpus=$4
scratch=$5
rm -rf "$scratch"
inputs=("$corpus/record-list-cut" "$corpus/storage-utf16")
for run in first second; do
    TMPDIR=$scratch/tmp-$run
    mkdir -p "$TMPDIR"
    export TMPDIR
    "$record" "$scratch/$run" 9 "${inputs[@]}"
done
"$compare" "$scratch/first" "$scratch/second"

cut=$scratch/first/record-list-cut
for file in "$cut.storage" "$cut.registry.txt" "$cut.home/Documents/Pelmora.unread-20010203-040506.PLMA"; do
    [ -s "$file" ] || { echo "FAIL: no $file"; exit 1; }
done
grep -qF 'Only part of ~/Documents/Pelmora.PLMA could be read' "$cut.boxes.txt" ||
    { echo "FAIL: the box of the partly read file:"; cat "$cut.boxes.txt"; exit 1; }
grep -qxF '        "Last Updated" = <time of the saved storage file>' "$cut.registry.txt" ||
    { echo "FAIL: the stamp is not named:"; cat "$cut.registry.txt"; exit 1; }
rm -rf "$scratch"
