#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Pelmora need.
# Does nothing when they are all present; uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev
    qt6-translations-l10n
    libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-wine xvfb
    clang clang-tidy clang-format clang-14 libclang-rt-14-dev
    appstream desktop-file-utils dpkg-dev man-db rsync
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
