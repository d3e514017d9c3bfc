#!/usr/bin/env bash
# What a Debian package of the system asks apt for: in Depends the libraries the programs link
# against, the Japanese font and Qt's translations; nothing merely recommended. Every library in
# Depends carries the least version the programs need ("libc6 (>= 2.34)"), as dpkg-shlibdeps
# (package dpkg-dev) writes it: a library named bare lets apt install the package onto a system
# whose library is older than the one the programs were linked against.
# Prints each fault on standard error, exits 1 if there is one.
#
# usage: depends_check.sh DEB
set -euo pipefail
deb=$1
source "$(dirname "$0")/failures.sh"
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)

# One entry per alternative of every comma-separated group: "name" or "name (op version)", an
# architecture qualifier allowed after the name.
entry_re='^([a-z0-9][a-z0-9+.-]*)(:[a-z0-9-]+)?( *\((<<|<=|=|>=|>>) *[^ )]+\))?$'
declare -A named=()
bare=()
while IFS= read -r entry; do
    [ -n "$entry" ] || continue
    if [[ "$entry" =~ $entry_re ]]; then
        name=${BASH_REMATCH[1]}
        named[$name]=1
        [[ "$name" == lib* && -z "${BASH_REMATCH[3]}" ]] && bare+=("$name")
    else
        fail "Depends holds an entry that is no package: \"$entry\" in: $depends"
    fi
done < <(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ *$//')

for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-noto-cjk qt6-translations-l10n; do
    [ -n "${named[$p]:-}" ] || fail "Depends lacks $p: $depends"
done
if [ ${#bare[@]} -ne 0 ]; then
    fail "Depends names the libraries $(printf '%s\n' "${bare[@]}" | LC_ALL=C sort -u | tr '\n' ' ')without the least version the programs need: $depends (the build was configured without dpkg-shlibdeps: tools/install-deps installs it, package dpkg-dev; then configure the build again)"
fi
[ -z "$(field Recommends)" ] || fail "the font is recommended, not required: $(field Recommends)"

[ "$fails" -eq 0 ]
