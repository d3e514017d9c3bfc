#!/usr/bin/env bash
# The README's installation as a user with sudo follows it, in the build folder ./run builds in:
# `sudo cmake --install build --prefix P --strip`, then, as that user, ./run (its build step;
# without a display the front end then says so and ends) and the package target. The install
# must leave no file in the build folder the user cannot write. Then what an install made by an
# older build left there: a list of installed files that belongs to root (the package target
# and ./run each remove it, ./run saying so) and any other file of root's (./run stops at once,
# naming that one file and the one command that gives the folder back, no rebuild).
#
# Who is who: run as root, the test is root for `sudo` and, for the user, the owner of the build
# folder or, where root owns it, the user nobody, to whom it lends the folder while it runs (it
# runs alone: RUN_SERIAL) and gives it back at the end. Run as a user whom sudo asks for no
# password, that user with `sudo -n`. Any other user cannot act as root in a test: it says why
# and ends with 77, skipped.
# usage: sudo_install_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src=$1
build=$2
if ! [ "$build" -ef "$src/build" ]; then
    echo "not run: ./run builds in $src/build, not in $build"
    exit 77
fi

work=$(mktemp -d)
chmod 755 "$work"
lent=""
cleanup() {
    [ -z "$lent" ] || chown -R "$lent" "$build"
    "${as_root[@]}" rm -rf "$work/prefix"
    rm -rf "$work"
}
trap cleanup EXIT

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
    uid=$(stat -c %u "$build")
    gid=$(stat -c %g "$build")
    if [ "$uid" -eq 0 ]; then
        lent=$uid:$gid
        uid=65534
        gid=65534
        chown -R "$uid:$gid" "$build"
    fi
    as_user=(setpriv --reuid="$uid" --regid="$gid" --clear-groups)
elif sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
    uid=$(id -u)
    as_user=()
else
    echo "not run: the install with sudo needs root, and sudo asks $(id -un) for a password, which a test cannot give; it runs where the tests run as root, or for a user whom sudo asks for none"
    exit 77
fi
user=$(id -un "$uid" 2>/dev/null || echo "$uid")
# A session without a display, in a home of the test's own, and a compiler that needs no cache:
# nothing is compiled, but a cache folder of another user would stop it if something were.
mkdir -m 700 "$work/home" "$work/runtime"
chown "$uid" "$work/home" "$work/runtime" 2>/dev/null
as_user+=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    CCACHE_DISABLE=1)
if ! "${as_user[@]}" test -x "$src/run" -a -w "$build"; then
    echo "not run: $user cannot run $src/run or write in $build"
    exit 77
fi

fails=0
fail() {
    echo "FAIL: $*" >&2
    fails=$((fails + 1))
}
# Runs ./run as the user in the top of the tree, until the front end says it has no display.
run_as_user() {
    (cd "$src" && timeout 600 "${as_user[@]}" ./run) >"$work/run.out" 2>"$work/run.err" </dev/null
}
no_display='QPX_Win: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)'
expect_built() {
    [ "$1" -eq 1 ] && grep -qF "$no_display" "$work/run.err" ||
        fail "$2: ./run did not get as far as the front end (exit $1): $(cat "$work/run.out" "$work/run.err")"
}
deb_as_user() {
    rm -f "$build"/qpx_*.deb
    timeout 600 "${as_user[@]}" cmake --build "$build" --target deb >"$work/deb.log" 2>&1 </dev/null
    local code=$?
    [ "$code" -eq 0 ] && ls "$build"/qpx_*.deb >/dev/null 2>&1 ||
        fail "$1: the package target made no package (exit $code): $(tail -n 20 "$work/deb.log")"
}
foreign() {
    find "$build" ! -user "$uid" -print
}
manifest=$build/install_manifest.txt

# The install as the README has it, then the user's build and package.
rm -f "$manifest"
if ! "${as_root[@]}" cmake --install "$build" --prefix "$work/prefix" --strip >"$work/install.log" 2>&1; then
    fail "the install with sudo failed: $(cat "$work/install.log")"
fi
[ -x "$work/prefix/bin/QPX_Win" ] || fail "the install with sudo installed no front end"
[ -z "$(foreign)" ] || fail "the install with sudo left files of another user in the build folder: $(foreign | tr '\n' ' ')"
grep -qxF "$work/prefix/bin/QPX_Win" "$manifest" || fail "the list of installed files does not name the front end"
run_as_user
expect_built $? "after the install"
grep -q 'belongs to\|removed' "$work/run.out" "$work/run.err" && fail "after the install: ./run complained: $(cat "$work/run.err")"
deb_as_user "after the install"
[ -z "$(foreign)" ] || fail "the build and the package left files of another user: $(foreign | tr '\n' ' ')"

# A list of installed files that an older install left as root's.
leave_roots_list() {
    "${as_root[@]}" rm -f "$manifest"
    "${as_root[@]}" touch "$manifest"
}
leave_roots_list
deb_as_user "the list of an older install"
leave_roots_list
run_as_user
expect_built $? "the list of an older install"
grep -qxF "./run: removed build/install_manifest.txt, which belonged to root (left by an install with sudo); the next install writes it again" "$work/run.out" ||
    fail "./run did not say it removed root's list: $(cat "$work/run.out" "$work/run.err")"
[ -z "$(foreign)" ] || fail "root's list stayed: $(foreign | tr '\n' ' ')"

# Any other file of root's: named, with the change of owner that cures it.
stray=$build/CMakeFiles/left-by-root
"${as_root[@]}" touch "$stray"
run_as_user
code=$?
expected="./run: build/CMakeFiles/left-by-root belongs to root, not to $user: give the folder back to yourself (sudo chown -R $user: build) and run ./run again as yourself, without sudo"
[ "$code" -eq 1 ] && [ "$(cat "$work/run.err")" = "$expected" ] ||
    fail "a file of root's in the build folder: exit $code, said: $(cat "$work/run.err")"
"${as_root[@]}" rm -f "$stray"

if [ "$fails" -ne 0 ]; then
    echo "$fails failure(s)" >&2
    exit 1
fi
echo "the install with sudo left the build folder to $user: ./run built and started the front end, the package target made the package; root's list of an older install removed, another file of root's named"
