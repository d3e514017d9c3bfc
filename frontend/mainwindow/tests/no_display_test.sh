#!/usr/bin/env bash
# The front end started without a display: one line that says so, code 1, never Qt's abort.
# usage: no_display_test.sh QPX_Win
set -uo pipefail
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1 </dev/null)
rc=$?
echo "$out"
[ "$rc" -eq 1 ] || { echo "FAIL: exit code $rc, not 1" >&2; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "FAIL: more than one line" >&2; exit 1; }
[[ "$out" == "QPX_Win: 画面がありません"* ]] || { echo "FAIL: the line does not name the missing display" >&2; exit 1; }
