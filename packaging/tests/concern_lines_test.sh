#!/usr/bin/env bash
# Every source file of the tree opens with a comment that says its concern, so that a successor
# who opens it reads first what it is for. Lists each C and C++ source whose first line is not a
# comment. The files are git's (tracked and untracked, not ignored) in a checkout, else every
# source below the top, build folders aside.
# usage: concern_lines_test.sh
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top" || exit 1
source packaging/tests/failures.sh

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.c')
else
    files=$(find . \( -name 'build*' -prune \) -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print |
        sed 's|^\./||')
fi
count=0
while IFS= read -r f; do
    [ -n "$f" ] && [ -f "$f" ] || continue
    count=$((count + 1))
    first=$(head -n 1 "$f")
    case "$first" in
        //*|/\**) ;;
        *) fail "$f opens with no word of its concern: ${first:0:60}" ;;
    esac
done <<<"$files"
[ "$count" -gt 0 ] || fail "no source file found below $top"
finish "$count source files, each opening with its concern"
