# What the package's and the README's check scripts share, sourced by each: a failure is said on
# standard error and counted, and the script goes on to find the others; finish ends it with 1
# and the count after any failure, else prints its argument, the summary of what held.
fails=0
fail() {
    echo "FAIL: $*" >&2
    fails=$((fails + 1))
}
finish() {
    if [ "$fails" -ne 0 ]; then
        echo "$fails failure(s)" >&2
        exit 1
    fi
    echo "$1"
}
