#!/usr/bin/env bash
# Builds the Debian package, unpacks it with dpkg -x into an empty root and
# runs the program from there: it answers --version, depends on the shared
# libraries it links, and has every data file of the build tree where it looks
# for them (../share/pelmora from its own folder). The metainfo, desktop entry
# and icon it installs agree with each other.
set -euo pipefail
cpack=$1
cpack_config=$2
built_program_dir=$3
scratch=$4
version=$5

rm -rf "$scratch"
mkdir -p "$scratch/home"
"$cpack" --config "$cpack_config" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

status=0
fail() {
    echo "$*"
    status=1
}

for field_value in "Package:pelmora" "Version:$version"; do
    field=${field_value%%:*}
    expected=${field_value#*:}
    actual=$(dpkg-deb -f "$deb" "$field")
    [ "$actual" = "$expected" ] || fail "$field is '$actual', not '$expected'"
done
depends=$(dpkg-deb -f "$deb" Depends)
depended=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ +//; s/ .*//')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 \
    libqt6network6 libsqlite3-0; do
    grep -qxF "$library" <<<"$depended" || fail "Depends lacks $library: $depends"
done

root=$scratch/root
dpkg -x "$deb" "$root"
program=$root/usr/bin/pelmora
answer=$(env -u QT_QPA_PLATFORM HOME="$scratch/home" "$program" --version 2>"$scratch/stderr") ||
    fail "$program --version failed"
[ "$answer" = "Pelmora $version" ] || fail "--version answered '$answer'"
[ ! -s "$scratch/stderr" ] || fail "--version wrote to standard error: $(cat "$scratch/stderr")"

data_dir=$root/usr/share/pelmora
while IFS= read -r -d '' built; do
    name=${built#"$built_program_dir"/}
    cmp -s "$built" "$data_dir/$name" || fail "missing or different in the package: $data_dir/$name"
done < <(find "$built_program_dir" -maxdepth 2 -type f \
    \( -name 'PLMA_Lang*.rcc' -o -name '*.htm' -o -name '*.css' -o -path '*/sounds/*.wav' \) -print0)

for installed in share/applications/pelmora.desktop share/metainfo/io.github.pelmora.pelmora.metainfo.xml \
    share/icons/hicolor/scalable/apps/pelmora.svg share/icons/hicolor/48x48/apps/pelmora.png \
    share/man/man1/pelmora.1.gz share/doc/pelmora/copyright; do
    [ -f "$root/usr/$installed" ] || fail "missing in the package: /usr/$installed"
done
if ! report=$(appstreamcli validate-tree --no-net --pedantic "$root" 2>&1) ||
    grep -q '^ *[EWIP]: ' <<<"$report"; then
    fail "appstreamcli validate-tree: $report"
fi
exit $status
