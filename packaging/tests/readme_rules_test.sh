#!/usr/bin/env bash
# The README's paragraph on rules/ names every header of the folder, and no header the folder
# lacks: a rule added without a word there is one a successor would not look for.
# usage: readme_rules_test.sh
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top" || exit 1
source packaging/tests/failures.sh

# The paragraph: from the line that opens it to the next blank line.
para=$(awk '/^`rules\/` \(library/ { on = 1 } on && /^$/ { exit } on { print }' README.md)
[ -n "$para" ] || fail "README.md has no paragraph opening with \`rules/\` (library"
named=$(grep -o '`[A-Za-z0-9_]*\.h`' <<<"$para" | tr -d '`' | sort -u)
have=$(cd rules && ls -1 -- *.h | sort -u)
while IFS= read -r h; do
    [ -n "$h" ] || continue
    grep -qx -- "$h" <<<"$named" || fail "rules/$h is not named in the README's paragraph on rules/"
done <<<"$have"
while IFS= read -r h; do
    [ -n "$h" ] || continue
    grep -qx -- "$h" <<<"$have" || fail "the README names $h, which rules/ does not hold"
done <<<"$named"
finish "$(wc -l <<<"$have") headers of rules/, each named in the README"
