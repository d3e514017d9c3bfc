#!/usr/bin/env bash
# The installation at work: cmake --install into a temporary prefix, the prefix made read-only,
# then the installed front end started without a display, with a fresh home folder and without
# QPX_APP_DIR, runs a calculation on the template to the result window and prints, for two users
# in turn. Nothing under the prefix may change: root ignores the read-only bits, so a snapshot
# of every entry (path, kind, mode, size, time, content hash) is compared besides the bits; and
# run as root, the test starts the first user's front end as the user nobody, whom the bits
# do stop.
# Then the two faults a user can meet: a run folder that cannot be made, and an installation
# that lacks a data file; each is named in a message. Last, the build's own program folder.
#
# usage: install_test.sh BUILD_DIR DRIVER_LIBRARY [LIBRARY_TO_PRELOAD_FIRST]
set -euo pipefail
build=$1
readme=$(cd "$(dirname "$0")/../.." && pwd)/README.md

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
cd "$work"
# Another user must be able to load the driver too.
cp "$2" "$work/driver.so"
preload=$work/driver.so
if [ -n "${3:-}" ]; then preload="$3 $preload"; fi
fails=0
fail() {
    echo "FAIL: $*" >&2
    fails=$((fails + 1))
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# The layout.
programs=(KOBU MVQIOCHK MVQKEEKA MVQPRN VEXDRAW VIEWZOR2)
for f in bin/QPX_Win "${programs[@]/#/libexec/qpx/}" share/qpx/NEWFILE.QZ2 share/qpx/SYSVER.DAT \
    share/qpx/MVQPLT.DAT share/qpx/TZN_WIN/はじめに.htm share/applications/qpx.desktop \
    share/icons/hicolor/scalable/apps/qpx.svg; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for f in bin/QPX_Win "${programs[@]/#/libexec/qpx/}"; do
    [ -x "$prefix/$f" ] || fail "not executable: $f"
done
grep -qx 'Exec=QPX_Win' "$prefix/share/applications/qpx.desktop" || fail "desktop entry: no Exec=QPX_Win"
grep -qx 'Icon=qpx' "$prefix/share/applications/qpx.desktop" || fail "desktop entry: no Icon=qpx"

chmod -R a-w "$prefix"
snapshot() {
    (cd "$1" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort &&
        find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}
before=$(snapshot "$prefix")

# Starts the installed front end of prefix $1 for a user whose home is $2, with the driver
# writing to $2/driver.log; further NAME=VALUE arguments go into its environment. The command
# in the array as_user (empty: the user running the test) runs it. Only the front end and the
# programs it starts get the driver: a sanitizer's runtime upsets the signals of timeout.
as_user=()
frontend() {
    local at=$1 home=$2
    shift 2
    mkdir -p "$home"
    mkdir -m 700 -p "$home/runtime"
    touch "$home/driver.log"
    if [ ${#as_user[@]} -gt 0 ]; then chown -R 65534:65534 "$home"; fi
    (cd "$home" && "${as_user[@]}" env -u QPX_APP_DIR -u QPX_LOCK_DIR -u QPX_DATA_DIR -u XDG_DOCUMENTS_DIR \
        HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
        QPX_DRIVER_LOG="$home/driver.log" "$@" \
        timeout 300 env LD_PRELOAD="$preload" "$at/bin/QPX_Win" >"$home/out.log" 2>&1) ||
        fail "$home: front end ended with $?"
    touch "$home/driver.log"
}

# A calculation and a print for each of two users.
for user in alice bob; do
    as_user=()
    if [ "$user" = alice ] && [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    home=$work/home-$user
    run=$home/.local/share/qpx/run
    frontend "$prefix" "$home"
    log=$home/driver.log
    grep -q '^result 1/[1-9]' "$log" || fail "$user: no result window"
    grep -qx "viewer $run .*" "$log" || fail "$user: the viewer did not work in $run"
    grep -qx 'printed' "$log" || fail "$user: the print command did not come back"
    grep -qx 'done' "$log" || fail "$user: the window did not close"
    ! grep -q '^message\|^timeout' "$log" || fail "$user: $(grep '^message\|^timeout' "$log")"
    for f in TZN_WIN.CAL CAL_DATA TIMEDATE CW_KEKKA.DAT MVQPLT.DAT MVQPLT.DXF; do
        [ -f "$run/$f" ] || fail "$user: $f not in the run folder"
    done
    [ -w "$run/MVQPLT.DAT" ] || fail "$user: the run folder's MVQPLT.DAT is read-only"
    if [ "$fails" -ne 0 ]; then
        cat "$log" "$home/out.log" >&2
        break
    fi
done
as_user=()
# The report of the run folder makes a PDF.
if [ "$fails" -eq 0 ]; then
    (cd "$work/home-alice/.local/share/qpx/run" &&
        env LD_PRELOAD= "$prefix/libexec/qpx/VIEWZOR2" --pdf "$work/report.pdf" 2>"$work/pdf.log") ||
        fail "the run folder's report makes no PDF: $(cat "$work/pdf.log")"
    [ "$(pdfinfo "$work/report.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')" -gt 0 ] 2>/dev/null || fail "empty report PDF"
fi

[ -z "$(find "$prefix" -perm /222)" ] || fail "a file under the prefix became writable"
after=$(snapshot "$prefix")
if [ "$before" != "$after" ]; then
    fail "the prefix changed"
    diff <(echo "$before") <(echo "$after") >&2 || true
fi

# A run folder that cannot be made (its parent is a file, which stops root too): the message
# names it, no result window, and nothing of the run is written anywhere else.
home=$work/home-carol
mkdir -p "$home"
: >"$home/not-a-folder"
frontend "$prefix" "$home" XDG_DATA_HOME="$home/not-a-folder" QPX_DRIVER_PRINT=0
grep -qF "message 計算用ﾌｫﾙﾀﾞ $home/not-a-folder/qpx/run を作成できません。" "$home/driver.log" ||
    fail "unmade run folder not named: $(cat "$home/driver.log")"
! grep -q '^result' "$home/driver.log" || fail "a result window without a run folder"

# An installation without its plot settings names the file at start-up, and a run stops with
# the same name instead of working without them.
broken=$work/broken
cp -a "$prefix" "$broken"
chmod -R u+w "$broken"
rm "$broken/share/qpx/MVQPLT.DAT"
home=$work/home-dave
frontend "$broken" "$home" QPX_DRIVER_PRINT=0
first=$(grep -m1 '^message' "$home/driver.log" || true)
[[ "$first" == *"$broken/share/qpx/MVQPLT.DAT"* ]] || fail "missing data file not named at start-up: $first"
[ "$(grep -c "^message.*$broken/share/qpx/MVQPLT.DAT" "$home/driver.log")" -eq 2 ] ||
    fail "missing data file not named at the run: $(cat "$home/driver.log")"
! grep -q '^result' "$home/driver.log" || fail "a result window without plot settings"

# Not installed, the front end keeps working in its own program folder as a build does: a copy
# of the build's folder runs there, and no run folder is made for the user.
cp -a "$build/bin" "$work/bin"
home=$work/home-erin
frontend "$work" "$home"
grep -q '^result 1/[1-9]' "$home/driver.log" || fail "program folder: no result window: $(cat "$home/driver.log")"
grep -qx "viewer $work/bin .*" "$home/driver.log" || fail "program folder: the viewer did not work in it"
[ -f "$work/bin/CW_KEKKA.DAT" ] || fail "program folder: no results in it"
[ ! -e "$home/.local/share/qpx" ] || fail "program folder: a run folder was made for the user"

# No font of the system covers Japanese (fontconfig sees the Latin fonts only): the front end
# says so when it starts, and so does the viewer the print command starts.
home=$work/home-fay
mkdir -p "$home"
cat >"$home/latin.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>$home/fc-cache</cachedir></fontconfig>
CONF
frontend "$prefix" "$home" FONTCONFIG_FILE="$home/latin.conf"
[ "$(grep -c '^message 日本語のフォントが見つかりません。' "$home/driver.log")" -eq 2 ] ||
    fail "a missing Japanese font not said by the front end and the viewer: $(cat "$home/driver.log")"
[[ "$(grep -m1 '^message' "$home/driver.log")" == "message 日本語のフォントが見つかりません。画面と帳票の日本語が表示できません。"* ]] ||
    fail "the front end did not say first that the font is missing: $(cat "$home/driver.log")"

# The README's commands that remove an installation, as written there. This test's prefix is one
# of the program's own: the removal and then the removal of its empty folders leave nothing of
# it, the prefix included, and nothing above it goes.
chmod -R u+w "$prefix"
# The block begins with the line prefix=/usr/local, which the prefix of this test replaces.
remove=$(awk '/^    prefix=\/usr\/local$/ {on = 1} on && /^$/ {exit} on {print substr($0, 5)}' "$readme" | tail -n +2)
empties=$(grep -x '    find "$prefix" -depth -type d -empty -delete' "$readme" | sed 's/^    //')
if [ -z "$remove" ] || [ -z "$empties" ]; then
    fail "no removal commands found in the README"
else
    (eval "$remove") || fail "the README's removal failed"
    left=$(find "$prefix" ! -type d)
    [ -z "$left" ] || fail "the README's removal left: $left"
    (eval "$empties") || fail "the README's removal of empty folders failed"
    [ ! -e "$prefix" ] || fail "the README's removal left folders: $(find "$prefix")"
    [ -d "$work" ] || fail "the README's removal removed the folder above the prefix"

    # A prefix shared with other programs (as /usr/local is): the removal leaves nothing of the
    # program's and every folder and file that was there before, the empty ones included.
    shared=$work/shared
    mkdir -p "$shared/bin" "$shared/share/man" "$shared/share/doc/other" "$shared/libexec/other"
    echo other >"$shared/share/doc/other/README"
    had=$(cd "$shared" && find . | LC_ALL=C sort)
    cmake --install "$build" --prefix "$shared" >/dev/null
    (prefix=$shared && eval "$remove") || fail "the README's removal failed in a shared prefix"
    mine=$(cd "$shared" && find . \( -iname '*qpx*' -o ! -type d \) ! -path ./share/doc/other/README)
    [ -z "$mine" ] || fail "the README's removal left in a shared prefix: $mine"
    missing=$(comm -23 <(echo "$had") <(cd "$shared" && find . | LC_ALL=C sort))
    [ -z "$missing" ] || fail "the README's removal removed what was there before: $missing"
fi

if [ "$fails" -ne 0 ]; then
    echo "$fails failure(s)" >&2
    exit 1
fi
echo "installation: calculated, printed and left the prefix as it was; removed as the README says"
