#!/bin/sh
# Time and peak memory of one MVQKEEKA run on each of the report's fixture sets, each in a fresh
# temporary folder: KOBU writes the result files first (not timed), then the folder gets
# CAL_DATA, TIMEDATE and the program folder's MVQPLT.DAT, and MVQKEEKA runs there.
# Usage: report/tests/bench_mvqkeeka.sh [build folder]   (default: build)
# A report run should take milliseconds and a few megabytes. The processor time (user + system)
# stands beside the elapsed time: on a busy machine the elapsed time mostly measures waiting.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
bin=$(cd "${1:-$root/build}" && pwd)/bin
for p in KOBU MVQKEEKA; do [ -x "$bin/$p" ] || { echo "no $p in $bin" >&2; exit 1; }; done

printf '%-24s %10s %10s %11s %6s\n' set elapsed processor "peak memory" exit
for f in "$here"/data/sets/*/TZN_WIN.CAL; do
    d=$(mktemp -d)
    cp "$f" "$d/TZN_WIN.CAL"
    (cd "$d" && "$bin/KOBU" >/dev/null 2>&1) || echo "KOBU failed on $f" >&2
    printf 'BENCH\r\n' > "$d/CAL_DATA"
    printf '24/05/17\r\n14:03:09\r\n' > "$d/TIMEDATE"
    cp "$bin/MVQPLT.DAT" "$d/"
    out=$(cd "$d" && /usr/bin/time -f "%e %U %S %M %x" "$bin/MVQKEEKA" 2>&1 >/dev/null | tail -n 1) || true
    set -- "$(basename "$(dirname "$f")")" $out
    printf '%-24s %8.3f s %8.3f s %8d KB %6s\n' "$1" "$2" "$(echo "$3 $4" | awk '{ print $1 + $2 }')" "$5" "$6"
    rm -rf "$d"
done
