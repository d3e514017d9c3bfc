#!/bin/sh
# Time and peak memory of one KOBU run on each input fixture, each in a fresh temporary folder.
# Usage: engine/tests/bench_kobu.sh [build folder]   (default: build)
# The engine fixtures are UTF-8 with LF line ends; they are written as the front end writes
# TZN_WIN.CAL (cp932, CR LF), with their corrosion ranges as the front end's input check lets
# them through (as the tests do); stress.cal (15 soil layers per side, 5 corrosion ranges, 150 m
# piles, both seismic cases) already holds such ranges. The front end's fixtures are taken as
# they are. An input the engine refuses shows exit code 1 (its time is then that of the reading
# alone).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
kobu=$(cd "${1:-$root/build}" && pwd)/bin/KOBU
[ -x "$kobu" ] || { echo "no KOBU at $kobu" >&2; exit 1; }

run() {   # name, folder holding TZN_WIN.CAL
    out=$(cd "$2" && /usr/bin/time -f "%e %M %x" "$kobu" 2>&1 >/dev/null | tail -n 1) || true
    set -- "$1" $out
    printf '%-40s %8.3f s %8d KB %6s\n' "$1" "$2" "$3" "$4"
}

printf '%-40s %10s %11s %6s\n' fixture time "peak memory" exit
for f in "$here"/data/*.cal; do
    d=$(mktemp -d)
    awk '/^     3.000     0.300$/ { print "     1.500     0.030"; getline; print "    -1.000     0.020";
                                     getline; print "       1"; print "     1.500     0.020"; next } { print }' "$f" |
        iconv -f UTF-8 -t CP932 | sed 's/$/\r/' > "$d/TZN_WIN.CAL"
    run "$(basename "$f")" "$d"
    rm -rf "$d"
done
for f in "$root"/frontend/model/tests/data/*/TZN_WIN.CAL; do
    d=$(mktemp -d)
    cp "$f" "$d/TZN_WIN.CAL"
    run "$(basename "$(dirname "$f")")" "$d"
    rm -rf "$d"
done
