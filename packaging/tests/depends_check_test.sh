#!/usr/bin/env bash
# The package check's judgement of what a package asks apt for (depends_check.sh), on small
# packages that hold nothing but their control data: it passes the Depends the package target
# writes with dpkg-shlibdeps and refuses the one it writes without (every library bare), a single
# bare library among versioned ones, a missing library or font, a recommended font. A refusal
# names the package at fault.
# usage: depends_check_test.sh
set -uo pipefail
check=$(cd "$(dirname "$0")" && pwd)/depends_check.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/failures.sh"

# The Depends as the target deb writes them: with dpkg-shlibdeps (a build on
# Debian 12), and without it (the packages by name).
shlibdeps='fonts-noto-cjk, qt6-translations-l10n, libc6 (>= 2.35), libgcc-s1 (>= 3.0), libqt6core6 (>= 6.4.0), libqt6gui6 (>= 6.1.2), libqt6printsupport6 (>= 6.1.2), libqt6widgets6 (>= 6.3.0), libstdc++6 (>= 11)'
bare='libc6, libgcc-s1, libstdc++6, libqt6core6, libqt6gui6, libqt6widgets6, libqt6printsupport6, fonts-noto-cjk, qt6-translations-l10n'

# A package of the given Depends (and Recommends, if a third field is given).
make_deb() {
    local dir=$work/pkg
    rm -rf "$dir" && mkdir -p "$dir/DEBIAN"
    {
        echo "Package: qpx"
        echo "Version: 1.0"
        echo "Architecture: amd64"
        echo "Maintainer: test <test@example.org>"
        echo "Depends: $1"
        [ -z "${2:-}" ] || echo "Recommends: $2"
        echo "Description: a package for the check"
    } >"$dir/DEBIAN/control"
    dpkg-deb --build "$dir" "$work/qpx.deb" >/dev/null
}

# expect; Depends; Recommends; what the refusal names (empty for a pass)
cases=(
    "pass;$shlibdeps;;"
    "pass;libc6 (>= 2.35) | libc6.1 (>= 2.35), libstdc++6:amd64 (>= 12), libqt6core6 (= 6.4.2), libqt6gui6 (>> 6.1), libqt6widgets6 (>= 6.2.0), libqt6printsupport6 (>= 6.2.0), fonts-noto-cjk, qt6-translations-l10n;;"
    "fail;$bare;;libc6 libgcc-s1 libqt6core6 libqt6gui6 libqt6printsupport6 libqt6widgets6 libstdc++6 without the least version"
    "fail;${shlibdeps/libqt6printsupport6 (>= 6.1.2)/libqt6printsupport6};;libqt6printsupport6 without the least version"
    "fail;$shlibdeps, libdouble-conversion3;;libdouble-conversion3 without the least version"
    "fail;${shlibdeps/libstdc++6 (>= 11)/libstdc++6:amd64};;libstdc++6 without the least version"
    "fail;libc6 (>= 2.35) | libc6.1, $shlibdeps;;libc6.1 without the least version"
    "fail;${shlibdeps/, libqt6widgets6 (>= 6.3.0)/};;lacks libqt6widgets6"
    "fail;${shlibdeps/fonts-noto-cjk, /};fonts-noto-cjk;lacks fonts-noto-cjk"
    "fail;$shlibdeps;fonts-noto-cjk;recommended"
)
for c in "${cases[@]}"; do
    IFS=';' read -r expect depends recommends names <<<"$c"
    make_deb "$depends" "$recommends"
    if "$check" "$work/qpx.deb" 2>"$work/err"; then
        [ "$expect" = pass ] || fail "passed: Depends: $depends${recommends:+, Recommends: $recommends}"
    elif [ "$expect" = pass ]; then
        fail "refused: Depends: $depends: $(cat "$work/err")"
    elif ! grep -qF -- "$names" "$work/err"; then
        fail "refused without naming \"$names\": Depends: $depends: $(cat "$work/err")"
    fi
done

finish "the package check passes versioned library Depends and refuses bare or missing ones"
