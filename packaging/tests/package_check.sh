#!/usr/bin/env bash
# The Debian package as a user makes it, from a bare shell (env -i: no locale, nothing but the
# search path), out of a finished build; then what it holds and what it asks for.
#   - cpack run directly in the C locale stops at once with a message that names the locale;
#   - the target deb makes the package all the same;
#   - its control data: name, version from SYSVER.DAT, the libraries and the Japanese font in
#     Depends;
#   - its files: every program, data file and help file of the installation under /usr, nothing
#     else, nothing of the build or its tests;
#   - its menu entry validates (when desktop-file-validate is installed).
#
# usage: package_check.sh BUILD_DIR
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
fail() {
    echo "FAIL: $*" >&2
    fails=$((fails + 1))
}
bare=(env -i PATH="$PATH" HOME="$work")

# Directly in the C locale: a message that says what to do, not libarchive's "Can't lstat".
if (cd "$build" && "${bare[@]}" cpack -G DEB >"$work/c.log" 2>&1); then
    fail "cpack in the C locale made a package; the locale check did not stop it"
elif ! grep -q "cpack needs a UTF-8 locale" "$work/c.log" || ! grep -q "LC_ALL=C.UTF-8 cpack -G DEB" "$work/c.log"; then
    fail "cpack in the C locale failed without naming the locale: $(cat "$work/c.log")"
fi

rm -f "$build"/qpx_*.deb
if ! "${bare[@]}" cmake --build "$build" --target deb >"$work/deb.log" 2>&1; then
    cat "$work/deb.log" >&2
    echo "FAIL: the target deb made no package" >&2
    exit 1
fi
version=$(head -n1 "$src/frontend/model/appdata/SYSVER.DAT" | tr -d '\r[:space:]')
deb=$(ls "$build"/qpx_"$version"_*.deb 2>/dev/null | head -n1 || true)
[ -n "$deb" ] || { echo "FAIL: no qpx_${version}_*.deb in $build" >&2; exit 1; }

info=$(dpkg-deb -I "$deb")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = qpx ] || fail "package name: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), SYSVER.DAT says $version"
depends=$(field Depends)
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-noto-cjk; do
    [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
done
[ -z "$(field Recommends)" ] || fail "the font is recommended, not required: $(field Recommends)"

# The files, as the installation puts them under the prefix /usr.
LC_ALL=C.UTF-8 dpkg-deb -c "$deb" | awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' | sed 's|^\./|/|' >"$work/list"
want=(/usr/bin/QPX_Win /usr/share/qpx/NEWFILE.QZ2 /usr/share/qpx/SYSVER.DAT /usr/share/qpx/MVQPLT.DAT
    /usr/share/applications/qpx.desktop /usr/share/icons/hicolor/scalable/apps/qpx.svg)
for p in KOBU MVQIOCHK MVQKEEKA MVQPRN VEXDRAW VIEWZOR2; do want+=("/usr/libexec/qpx/$p"); done
for f in "$src"/frontend/mainwindow/help/TZN_WIN/*; do want+=("/usr/share/qpx/TZN_WIN/$(basename "$f")"); done
for f in "${want[@]}"; do
    grep -qxF "$f" "$work/list" || fail "not in the package: $f"
done
files=$(grep -v '/$' "$work/list")
[ "$(echo "$files" | wc -l)" -eq "${#want[@]}" ] ||
    fail "the package holds other files: $(comm -13 <(printf '%s\n' "${want[@]}" | LC_ALL=C sort) <(echo "$files" | LC_ALL=C sort) | tr '\n' ' ')"
! grep -v '^/usr/' "$work/list" | grep -qv '^/$' || fail "files outside /usr: $(grep -v '^/usr/' "$work/list" | tr '\n' ' ')"

# The menu entry as installed.
dpkg-deb -x "$deb" "$work/root"
entry=$work/root/usr/share/applications/qpx.desktop
grep -qx 'Exec=QPX_Win' "$entry" || fail "desktop entry: no Exec=QPX_Win"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" >"$work/validate.log" 2>&1 || fail "desktop entry: $(cat "$work/validate.log")"
else
    echo "package: desktop-file-validate not installed, the menu entry is not validated"
fi
[ -x "$work/root/usr/bin/QPX_Win" ] || fail "QPX_Win is not executable in the package"

if [ "$fails" -ne 0 ]; then
    echo "$info" >&2
    echo "$fails failure(s)" >&2
    exit 1
fi
echo "package: $(basename "$deb"), Depends: $depends"
