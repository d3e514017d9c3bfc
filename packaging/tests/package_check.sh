#!/usr/bin/env bash
# The Debian package as a user makes it, from a bare shell (env -i: no locale, nothing but the
# search path), out of a finished build; then what it holds and what it asks for.
#   - cpack run directly in the C locale stops at once with a message that names the locale;
#   - the target deb on a search path without file stops before it starts, saying what to install;
#   - the target deb makes the package all the same;
#   - its control data: name, version from SYSVER.DAT, the libraries, each with its least
#     version, and the Japanese font in Depends (depends_check.sh);
#   - its files: every program, data file and help file of the installation under /usr, nothing
#     else, nothing of the build or its tests;
#   - its menu entry validates (when desktop-file-validate is installed);
#   - its documents: a machine-readable copyright file and a changelog (gzip -9n), a maintainer of
#     the project's own;
#   - its programs as Debian builds them: stripped, bound at start (BIND_NOW) with read-only
#     relocations, with the stack protector and fortified calls (when readelf is installed);
#   - lintian finds no error in it (when lintian is installed).
#
# usage: package_check.sh BUILD_DIR
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/failures.sh"
bare=(env -i PATH="$PATH" HOME="$work")

# Directly in the C locale: a message that says what to do, not libarchive's "Can't lstat".
if (cd "$build" && "${bare[@]}" cpack -G DEB >"$work/c.log" 2>&1); then
    fail "cpack in the C locale made a package; the locale check did not stop it"
elif ! grep -q "cpack needs a UTF-8 locale" "$work/c.log" || ! grep -q "LC_ALL=C.UTF-8 cpack -G DEB" "$work/c.log"; then
    fail "cpack in the C locale failed without naming the locale: $(cat "$work/c.log")"
fi

rm -f "$build"/qpx_*.deb
# On a search path that holds dpkg-shlibdeps but not file (as a minimal Debian with dpkg-dev has
# it), made of this one's programs but file: the target stops before it starts, in one line that
# says what to install, not part way with CPack's own error; and makes no package. cpack's own
# search would find a file of the system's folders; the search path is what decides.
nofile=$work/nofile-path
mkdir "$nofile"
IFS=: read -ra dirs <<<"$PATH"
for d in "${dirs[@]}"; do
    [ -d "$d" ] || continue
    # A name an earlier folder gave stays, as in a search (ln refuses the later one).
    find "$d" -maxdepth 1 ! -type d ! -name file -perm -u+x -exec ln -s -t "$nofile" {} + 2>/dev/null || true
done
if ! [ -e "$nofile/dpkg-shlibdeps" ]; then
    fail "no dpkg-shlibdeps on the search path: the target deb without file is not checked"
elif env -i PATH="$nofile" HOME="$work" cmake --build "$build" --target deb >"$work/nofile.log" 2>&1; then
    fail "the target deb made a package with dpkg-shlibdeps but no file on the search path: $(cat "$work/nofile.log")"
elif ! grep -qxF "    the package's Depends need dpkg-shlibdeps and file on the search path: install the packages dpkg-dev and file (tools/install-deps installs them)" "$work/nofile.log" ||
    grep -qE 'file utility is not available|Problem compressing' "$work/nofile.log"; then
    fail "the target deb without file stopped without the one line that says what to install: $(cat "$work/nofile.log")"
elif ls "$build"/qpx_*.deb >/dev/null 2>&1; then
    fail "the target deb without file left a package: $(ls "$build"/qpx_*.deb)"
fi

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
"$src/packaging/tests/depends_check.sh" "$deb" || fail "what the package asks apt for (above)"
maintainer=$(field Maintainer)
[[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "maintainer field is no name and address: $maintainer"
[[ "$maintainer" != *@localhost* ]] || fail "maintainer field names no one: $maintainer"

# The files, as the installation puts them under the prefix /usr.
LC_ALL=C.UTF-8 dpkg-deb -c "$deb" | awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' | sed 's|^\./|/|' >"$work/list"
want=(/usr/bin/QPX_Win /usr/share/qpx/NEWFILE.QZ2 /usr/share/qpx/SYSVER.DAT /usr/share/qpx/MVQPLT.DAT
    /usr/share/applications/qpx.desktop /usr/share/icons/hicolor/scalable/apps/qpx.svg
    /usr/share/doc/qpx/copyright /usr/share/doc/qpx/changelog.gz)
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

# The documents as Debian has them.
doc=$work/root/usr/share/doc/qpx
head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright: not in the machine-readable format"
grep -q '@QPX_' "$doc/copyright" && fail "copyright: a placeholder was left: $(grep '@QPX_' "$doc/copyright")"
grep -qF "Upstream-Contact: $maintainer" "$doc/copyright" || fail "copyright: the contact is not the maintainer $maintainer"
if ! gzip -t "$doc/changelog.gz" 2>/dev/null; then
    fail "changelog.gz is no gzip file"
else
    [ "$(gzip -dc "$doc/changelog.gz" | gzip -9n | cmp -s - "$doc/changelog.gz" && echo same)" = same ] ||
        fail "changelog.gz is not compressed with gzip -9n"
    gzip -dc "$doc/changelog.gz" | head -n1 | grep -q "^qpx ($version) " ||
        fail "changelog: the first entry is not for $version: $(gzip -dc "$doc/changelog.gz" | head -n1)"
    gzip -dc "$doc/changelog.gz" | grep -qF -- " -- $maintainer  " || fail "changelog: the entry is not signed by $maintainer"
fi

# The programs: stripped, relocations read-only and bound at start, a stack protector and
# fortified C library calls. A program that calls no function the compiler can protect (the
# stand-in MVQPRN does nothing) needs neither of the last two.
fortifiable='memcpy|memmove|memset|strcpy|strncpy|strcat|strncat|sprintf|snprintf|vsprintf|vsnprintf|printf|fprintf|vfprintf|fgets|read|fread|getcwd|realpath|readlink|wcscpy|mbstowcs|wcstombs|poll'
if command -v readelf >/dev/null; then
    for bin in "$work/root/usr/bin/QPX_Win" "$work"/root/usr/libexec/qpx/*; do
        name=${bin##*/}
        sections=$(readelf -SW "$bin")
        grep -qE '\.symtab|\.debug_info' <<<"$sections" && fail "$name: not stripped (symbol table or debug information)"
        readelf -dW "$bin" | grep -qE '\(FLAGS\).*BIND_NOW|\(BIND_NOW\)' || fail "$name: not bound at start (no BIND_NOW)"
        readelf -lW "$bin" | grep -q GNU_RELRO || fail "$name: no read-only relocations (no GNU_RELRO)"
        symbols=$(readelf --dyn-syms -W "$bin" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')
        if grep -qxE "$fortifiable|__[a-z]+_chk" <<<"$symbols"; then
            grep -qx '__stack_chk_fail' <<<"$symbols" || fail "$name: no stack protector (__stack_chk_fail)"
            grep -qxE '__[a-z]+_chk' <<<"$symbols" ||
                fail "$name: no fortified call (only $(grep -xE "$fortifiable" <<<"$symbols" | tr '\n' ' '))"
        fi
    done
else
    echo "package: readelf not installed, the programs' hardening is not checked"
fi

# Debian's own checker: no error (its warnings and notes are printed for the reader).
if command -v lintian >/dev/null; then
    if ! lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1; then
        fail "lintian: $(grep -E '^E: ' "$work/lintian.log" | tr '\n' ' ')$(grep -qE '^E: ' "$work/lintian.log" || cat "$work/lintian.log")"
    fi
    sed 's/^/package: lintian: /' "$work/lintian.log"
else
    echo "package: lintian not installed, the package is not checked by it"
fi

[ "$fails" -eq 0 ] || echo "$info" >&2
finish "package: $(basename "$deb"), Depends: $depends"
