#!/usr/bin/env bash
# Sets up, in your own home, a sample Pocket Cook installation and a
# shopping-tips file, so that Pelmora's take-over of Pocket Cook's shopping
# list and its shopping tips can be tried:
#   - $XDG_DATA_HOME/Pocket Cook/ShopList.CDB with the ingredients of
#     tools/sample/pocket-cook-list.txt,
#   - $XDG_DATA_HOME/Thriftwell/Ledgerly Shopping Tips.PDB with the tips of
#     tools/sample/shopping-tips.txt,
#   - Pocket Cook's key (its "InstallDir" and "Instl" values) in Pelmora's
#     registry store.
# ($XDG_DATA_HOME is ~/.local/share unless set.) Run it with no arguments
# after building (make build), then start Pelmora. It uses the program
# pelmora-sample-setup of the build in build/, or in the folder that
# $PELMORA_BUILD names.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${PELMORA_BUILD:-$here/../build}
program=$build/tools/sample/pelmora-sample-setup
if [ ! -x "$program" ]; then
    echo "$program is missing: build Pelmora first (make build), or set PELMORA_BUILD." >&2
    exit 1
fi
exec "$program" "$here/sample/pocket-cook-list.txt" "$here/sample/shopping-tips.txt"
