#!/bin/sh
# Processor time of the viewer rendering the whole report of each project fixture to PDF, and of
# the same report set repeated twenty times (twenty copies of each section list), each in a
# fresh temporary folder after MVQIOCHK, KOBU and MVQKEEKA ran there.
# Usage: viewer/tests/bench_viewer.sh [build folder]   (default: build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
bin=$(cd "${1:-$root/build}" && pwd)/bin
[ -x "$bin/VIEWZOR2" ] || { echo "no VIEWZOR2 in $bin" >&2; exit 1; }

render() {   # name, folder
    out=$(cd "$2" && /usr/bin/time -f "%e %U %S %x" "$bin/VIEWZOR2" --pdf report.pdf 2>&1 >/dev/null | tail -n 1)
    set -- "$1" "$2" $out
    pages=$(pdfinfo "$2/report.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    printf '%-44s %8.3f s %8.3f s %6s %6s\n' "$1" "$3" "$(echo "$4 $5" | awk '{ print $1 + $2 }')" "${pages:-?}" "$6"
}

printf '%-44s %10s %10s %6s %6s\n' report elapsed processor sheets exit
for f in "$root"/frontend/model/tests/data/*/TZN_WIN.CAL; do
    name=$(basename "$(dirname "$f")")
    d=$(mktemp -d)
    cp "$f" "$d/TZN_WIN.CAL"
    cp "$bin/MVQPLT.DAT" "$d/"
    printf 'PROJECT1\r\n' > "$d/CAL_DATA"
    printf '24/05/17\r\n14:03:09\r\n' > "$d/TIMEDATE"
    for p in MVQIOCHK KOBU MVQKEEKA; do (cd "$d" && "$bin/$p" >/dev/null 2>&1); done
    render "$name" "$d"
    for k in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19; do
        for l in "$d"/CW_[0-9][0-9]*.PDT; do
            b=$(basename "$l")
            [ "${b#CW_[0-9][0-9]x}" = "$b" ] || continue
            cp "$l" "$d/CW_$(printf %02d $((k + 40)))x${b#CW_}"
        done
    done
    render "$name x20" "$d"
    rm -rf "$d"
done
