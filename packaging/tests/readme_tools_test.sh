#!/usr/bin/env bash
# The README's commands of the developer's tools (tools/damage, tools/bench), as written in its
# blocks to paste, run from the top of the tree: each takes the options it is given. A usage
# line pasted as a command ("tools/damage [--runs 200]") ends with the option parser's exit code
# 2. The commands run against an empty build folder, so that they stop at once, before any work,
# with the exit code 1 of a missing program.
# usage: readme_tools_test.sh
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/failures.sh"

# The lines of the indented blocks (four spaces or more, inside a list item six) that start one
# of the tools.
mapfile -t commands < <(sed -En 's/^ {4,}(tools\/(damage|bench)( .*)?)$/\1/p' "$top/README.md")
[ ${#commands[@]} -ge 2 ] || fail "the README has no block to paste for tools/damage and tools/bench: ${commands[*]}"
mkdir "$work/build"
for command in "${commands[@]}"; do
    (cd "$top" && eval "$command --build \"$work/build\"") >"$work/out" 2>"$work/err"
    code=$?
    if [ "$code" -eq 2 ] || grep -q '^usage:' "$work/err"; then
        fail "\"$command\" as pasted is refused by its option parser: $(cat "$work/err")"
    elif [ "$code" -ne 1 ]; then
        fail "\"$command\" on an empty build folder ended with $code, not 1: $(cat "$work/err")"
    fi
done

finish "the README's tool commands take their options as pasted: ${commands[*]}"
