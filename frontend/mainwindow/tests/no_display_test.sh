#!/usr/bin/env bash
# The front end started without a display, or on a display that does not answer: a Japanese line
# and an English line that say so (the latter naming the display), code 1, never Qt's abort.
# usage: no_display_test.sh QPX_Win
set -uo pipefail
exe=$1
fails=0
# A display number nothing serves here.
n=77
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done

# expect NAME JAPANESE ENGLISH ENV...: runs the front end with the environment ENV (after the
# display variables are cleared) and wants exactly the two lines.
expect() {
    local name=$1 ja=$2 en=$3
    shift 3
    local out rc
    out=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" "$exe" 2>&1 </dev/null)
    rc=$?
    local want
    want=$(printf 'QPX_Win: %s\nQPX_Win: %s' "$ja" "$en")
    if [ "$rc" -ne 1 ] || [ "$out" != "$want" ]; then
        echo "FAIL: $name: exit code $rc (want 1), said:" >&2
        echo "$out" >&2
        fails=$((fails + 1))
    fi
}
none_ja='画面がありません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。デスクトップの端末から起動してください'
none_en='no display (neither DISPLAY nor WAYLAND_DISPLAY is set): start it from a terminal of the desktop'
gone_ja="画面 :$n に接続できません。DISPLAY を確かめるか、デスクトップの端末から起動してください"
gone_en="cannot connect to the display :$n: check DISPLAY, or start it from a terminal of the desktop"
expect "no display" "$none_ja" "$none_en"
expect "the X platform named, no display" "$none_ja" "$none_en" QT_QPA_PLATFORM=xcb
expect "a display that does not answer" "$gone_ja" "$gone_en" DISPLAY=":$n"
expect "the X platform named, a display that does not answer" "$gone_ja" "$gone_en" QT_QPA_PLATFORM=xcb DISPLAY=":$n"
expect "a Wayland display that is no session's, an X display that does not answer" "$gone_ja" "$gone_en" \
    WAYLAND_DISPLAY=wayland-77 DISPLAY=":$n"
[ "$fails" -eq 0 ] || exit 1
echo "no display, or one that does not answer: said in two lines, exit code 1"
