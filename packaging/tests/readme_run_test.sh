#!/bin/bash
# The README's run by hand, its lines as written there, in a home folder of the test's own, run
# again in the same ~/case as a user does: on the input it names it runs through to the PDF; on an
# input the engine refuses, after that good run, it stops at the engine with its message, nothing
# after it runs, and nothing of the good run's report stays beside the refused input (no plot, no
# drawing, no PDF); the good input run once more gives the PDF again, the block pasted twice into
# one shell: each paste starts where the one before it was started and leaves the shell there.
# usage: readme_run_test.sh PROGRAM_FOLDER
set -uo pipefail
bin=$1
top=$(cd "$(dirname "$0")/../.." && pwd)
readme=$top/README.md
fixture=$top/frontend/model/tests/data/fishing_kuroda_allowable/TZN_WIN.CAL

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/failures.sh"

# The indented block that starts with the line (src=$PWD; ...
block=$(awk '/^    \(src=\$PWD; mkdir -p ~\/case/ {on = 1} on && !/^    / {exit} on {print substr($0, 5)}' "$readme")
if [ -z "$block" ]; then
    echo "FAIL: no run by hand found in the README" >&2
    exit 1
fi

# A source tree of the test's own, where the block's paths lead: the programs of this build and
# the calculation input under the test case's name.
src=$work/src
input=$src/frontend/model/tests/data/fishing_kuroda_allowable
mkdir -p "$src/build" "$input"
ln -s "$bin" "$src/build/bin"

# Runs the block on the input $1, pasted $2 times (1 if not given) into one shell started in the
# top of the tree, in the one home folder of the test, whatever an earlier run left in it; its
# case folder is $work/home/case. After each paste the shell notes the block's exit code and the
# folder it is left in: ends holds one "code folder" line per paste, code the last paste's code.
mkdir "$work/home"
run_block() {
    cp "$1" "$input/TZN_WIN.CAL"
    local script="" i
    for ((i = 0; i < ${2:-1}; i++)); do script+="$block"$'\n''echo "paste: $? $PWD"'$'\n'; done
    (cd "$src" && HOME=$work/home QT_QPA_PLATFORM=offscreen bash -c "$script") >"$work/out" 2>"$work/err"
    ends=$(sed -n 's/^paste: //p' "$work/out")
    code=$(tail -n1 <<<"$ends" | cut -d' ' -f1)
    [ "$(wc -l <<<"$ends")" -eq "${2:-1}" ] || fail "the shell did not get through the $((${2:-1})) pastes: $ends"
    [ -z "$(cut -d' ' -f2- <<<"$ends" | grep -vxF "$src")" ] ||
        fail "the block left the shell elsewhere than where it was started ($src): $ends"
}
case=$work/home/case

# The input it names, pasted $2 times: every step of every paste runs, and the PDF is a PDF.
expect_good_run() {
    run_block "$fixture" "${2:-1}"
    [ -z "$(cut -d' ' -f1 <<<"$ends" | grep -vx 0)" ] || fail "the $1 run on the README's input ended with $ends: $(cat "$work/err")"
    [ "$(head -c 5 "$case/report.pdf" 2>/dev/null)" = "%PDF-" ] || fail "no PDF after the $1 run on the README's input"
    [ -s "$case/MVQPLT.DXF" ] || fail "no drawing after the $1 run on the README's input"
}
expect_good_run first

# The same input with piles too short to reach the ground: the check list, the first step,
# refuses it as the engine would, at the lengths' line.
LC_ALL=C sed 's/^  30\.000  30\.000 \( *\$\)/   5.000   5.000 \1/' "$fixture" >"$work/short.cal"
cmp -s "$fixture" "$work/short.cal" && fail "the fixture's pile lengths were not found"
run_block "$work/short.cal"
[ "$code" -eq 1 ] || fail "the run on an input the readers refuse ended with $code, not the check list's 1"
grep -q '杭先端が地盤高より上にあります' "$work/err" || fail "the check list's message is not shown: $(cat "$work/err")"
grep -q 'CASE1' "$case/CAL_DATA" || fail "the refused run's title was not written"
# Each of these the good run before it left in the folder.
for f in CWALL.SIK CW_KEKKA.DAT MVQPLT.PLT DXF_CONV.TMP MVQPLT.DXF report.pdf; do
    [ -e "$case/$f" ] && fail "$f of the run before stayed after the engine refused"
done

# Run again on the good input, in the folder of the refused run, pasted twice into one shell:
# through to the PDF each time.
expect_good_run "second (pasted twice)" 2

finish "the README's run by hand in one home: through to the PDF on its input, pasted once and twice into one shell; stopped at the check list on a refused one, leaving no earlier PDF"
