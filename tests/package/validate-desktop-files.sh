#!/usr/bin/env bash
# The desktop entry and the metainfo pass their validators with nothing to
# say: no error, warning, hint or pedantic note.
set -euo pipefail
desktop_file=$1
metainfo=$2

status=0
if ! report=$(desktop-file-validate "$desktop_file" 2>&1) || [ -n "$report" ]; then
    echo "desktop-file-validate $desktop_file:"
    echo "$report"
    status=1
fi
if ! report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) ||
    grep -q '^[EWIP]: ' <<<"$report"; then
    echo "appstreamcli validate $metainfo:"
    echo "$report"
    status=1
fi
exit $status
