#!/usr/bin/env bash
# Every developer's tool, and ./run and ./test at the top, answers --help with its use and does
# no work: run from a copy of the tools folder (and the two) in an empty tree, each ends with 0, prints its use on standard output, and leaves
# the tree as it was (no build folder, no log, no package installed). A tool that took --help for
# an argument would build, fuzz without a time limit or ask for a password instead.
# usage: tools_help_test.sh
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/failures.sh"

mkdir "$work/tree"
cp -r "$top/tools" "$work/tree/tools"
cp "$top/run" "$top/test" "$work/tree/"
before=$(cd "$work/tree" && find . | sort)
tools=(fuzz install-deps damage bench build-owner)
# ./run and ./test build, install and test: with --help they only tell how, as the tools do.
commands=()
for tool in "${tools[@]}"; do commands+=("tools/$tool"); done
commands+=(./run ./test)
for command in "${commands[@]}"; do
    (cd "$work/tree" && timeout 60 "$command" --help) >"$work/out" 2>"$work/err" </dev/null
    code=$?
    [ "$code" -eq 0 ] || fail "$command --help ended with $code: $(cat "$work/err")"
    name=${command##*/}
    grep -q "$command\|usage: $name\|usage: \./$name" "$work/out" || fail "$command --help printed no use: $(head -3 "$work/out")"
    after=$(cd "$work/tree" && find . | sort)
    [ "$after" = "$before" ] || fail "$command --help changed the tree: $(diff <(echo "$before") <(echo "$after") | tail -3)"
done
# An argument a tool does not take is refused before any work, with the option parser's code 2.
for command in "tools/fuzz --hlp" "tools/fuzz 10 20" "tools/install-deps --fuz" "tools/build-owner" "./run --hlp" \
               "./test -x" "./test --hepl"; do
    (cd "$work/tree" && timeout 60 bash -c "$command") >/dev/null 2>"$work/err" </dev/null
    code=$?
    [ "$code" -eq 2 ] || fail "$command ended with $code, not 2: $(cat "$work/err")"
done
after=$(cd "$work/tree" && find . | sort)
[ "$after" = "$before" ] || fail "a refused argument changed the tree"

finish "every tool answers --help with its use and does no work: ${tools[*]} run test"
