#!/usr/bin/env bash
# The manual page lists exactly the options --help prints, gives the
# description --help gives, and man formats it without a warning.
set -euo pipefail
program=$1
page=$2

help=$("$program" --help)
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>&1)

# "  -h, --help     Displays help" gives -h and --help; an option's value
# ("--file <name>") is left out.
help_options=$(sed -n '/^Options:$/,/^$/p' <<<"$help" | grep '^  -' |
    sed -E 's/^ +//; s/  .*//' | tr ',' '\n' | sed -E 's/^ +//; s/ .*//' | sort)
# The tags of the OPTIONS section: the lines that start with an option at the
# section's indentation.
man_options=$(sed -n '/^OPTIONS$/,/^[A-Z]/p' <<<"$rendered" | grep -E '^ {7}-' |
    tr ',' '\n' | sed -E 's/^ +//; s/ .*//' | sort)

status=0
if [ -z "$help_options" ] || [ "$help_options" != "$man_options" ]; then
    echo "Options of --help and of the manual page differ (< --help, > manual page):"
    diff <(echo "$help_options") <(echo "$man_options") || true
    status=1
fi

description=$(sed -n 2p <<<"$help")
if ! tr -s ' \n' '  ' <<<"$rendered" | grep -qF -- "$description"; then
    echo "The manual page lacks the description of --help: $description"
    status=1
fi

warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "man warns about $page:"
    echo "$warnings"
    status=1
fi
exit $status
