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

# A Wayland display that is not there: said of it where Qt would take it (no X display, or a
# Wayland session); in a Wayland session with an X display, the X display is the one tried.
runtime=$(mktemp -d)
listener=""
cleanup() {
    [ -n "$listener" ] && kill "$listener" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
wl_ja="画面 wayland-77 に接続できません。WAYLAND_DISPLAY を確かめるか、デスクトップの端末から起動してください"
wl_en="cannot connect to the display wayland-77: check WAYLAND_DISPLAY, or start it from a terminal of the desktop"
expect "a Wayland display that is not there" "$wl_ja" "$wl_en" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-77
expect "a Wayland session whose display is not there, an X display that does not answer" "$gone_ja" "$gone_en" \
    XDG_RUNTIME_DIR="$runtime" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-77 DISPLAY=":$n"

# Displays that take the connection and never answer (a stopped server): a Wayland socket and an
# X server's TCP port, both listening, neither ever reading. The check gives up after a few
# seconds and says so.
python3 - "$runtime" <<'PY' &
import socket, sys, time
u = socket.socket(socket.AF_UNIX)
u.bind(sys.argv[1] + "/wayland-silent")
u.listen()
# Far from the display number above: the X library tries a local display's TCP port when its
# socket is missing, and a listener there would make that display a silent one.
for n in range(250, 350):
    t = socket.socket()
    try:
        t.bind(("127.0.0.1", 6000 + n))
    except OSError:
        continue
    t.listen()
    open(sys.argv[1] + "/x-number", "w").write(str(n))
    break
time.sleep(300)
PY
listener=$!
for _ in $(seq 100); do [ -s "$runtime/x-number" ] && break; sleep 0.1; done
x="127.0.0.1:$(cat "$runtime/x-number")"
expect "a Wayland display that never answers" \
    "画面 wayland-silent が5秒待っても応答しません。WAYLAND_DISPLAY を確かめるか、デスクトップの端末から起動してください" \
    "the display wayland-silent gave no answer in 5 seconds: check WAYLAND_DISPLAY, or start it from a terminal of the desktop" \
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-silent
expect "an X display that never answers" \
    "画面 $x が5秒待っても応答しません。DISPLAY を確かめるか、デスクトップの端末から起動してください" \
    "the display $x gave no answer in 5 seconds: check DISPLAY, or start it from a terminal of the desktop" \
    DISPLAY="$x"
[ "$fails" -eq 0 ] || exit 1
echo "no display, one that is not there or one that never answers: said in two lines, exit code 1"
