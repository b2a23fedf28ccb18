#!/usr/bin/env bash
# Records what the user sees into OUTDIR, for comparing the program before and
# after a change with tools/compare-behaviour.sh:
#   OUTDIR/<corpus>/<en|fr>/<name>.*  what each list file of the list file
#       fuzz corpora becomes when the program starts on it as its storage file
#       and saves it again (behaviour_record);
#   OUTDIR/pictures/  the pictures of docs/ and of every dialog, made by the
#       picture tools as docs/ is made.
# Usage: tools/record-behaviour.sh OUTDIR   (BUILD=build-folder, default build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${BUILD:-$root/build}" && pwd)
out=$1
if [ -e "$out" ] && [ -n "$(ls -A "$out")" ]; then
    echo "$out is not empty" >&2
    exit 2
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)

cmake --build "$build" --target behaviour_record fixed_temp_names ui_snapshot tap_pictures \
    outside_snapshot file_dialog_snapshot dialog_snapshot look_dialog_snapshot listitem_snapshot

export QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C.UTF-8
unset LC_ALL LANGUAGE

# The export picture shows the temporary home's path: the picture tools make
# it in one fixed folder, one recording at a time, with counted names.
work=/tmp/pelmora-behaviour
exec 9>"$work.lock"
flock 9
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

# The storage files, on a memory-backed folder when there is one: every input
# makes a registry store of its own.
storage_tmp=$work
if [ -w /dev/shm ]; then
    storage_tmp=$(mktemp -d /dev/shm/pelmora-behaviour.XXXXXX)
    trap 'rm -rf "$work" "$storage_tmp"' EXIT
fi
for corpus in "$root"/tests/fuzz/listfile_*/corpus; do
    name=$(basename "$(dirname "$corpus")")
    for language in en:9 fr:12; do
        TMPDIR=$storage_tmp "$build/tools/behaviour/behaviour_record" \
            "$out/$name/${language%:*}" "${language#*:}" "$corpus"/*
    done
done

pictures=$out/pictures
mkdir -p "$pictures"
picture() {
    TMPDIR=$work LD_PRELOAD=$build/tools/behaviour/libfixed_temp_names.so "$@" \
        2> >(grep -v '^This plugin does not support' >&2)
}
picture "$build/tests/ui/ui_snapshot" "$pictures/pelmora-en.png" 9
picture "$build/tests/ui/ui_snapshot" "$pictures/pelmora-fr.png" 12
picture "$build/tests/ui/ui_snapshot" "$pictures/pelmora-choose.png" 9 choose
picture "$build/tests/ui/tap_pictures" "$pictures"
picture "$build/tests/ui/outside_snapshot" "$pictures"
picture "$build/tests/ui/file_dialog_snapshot" "$pictures/pelmora-export-fr.png" \
    "$pictures/pelmora-question-fr.png"
picture "$build/tests/dialogs/dialog_snapshot" "$pictures" 9
picture "$build/tests/dialogs/dialog_snapshot" "$pictures" 12
picture "$build/tests/dialogs/look_dialog_snapshot" "$pictures"
picture "$build/tests/dialogs/listitem_snapshot" "$pictures/listitem.png"

echo "$(find "$out" -path "$pictures" -prune -o -type f -print | wc -l) files of" \
    "$(find "$out"/listfile_*/en -maxdepth 1 -name '*.boxes.txt' | wc -l) inputs," \
    "$(find "$pictures" -name '*.png' | wc -l) pictures in $out"
