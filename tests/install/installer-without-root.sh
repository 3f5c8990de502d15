#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/install-deps.sh run by a user who is not root on a machine without
# sudo, where every package is missing: it must stop with a message that names
# the missing packages and both ways out, not with "sudo: command not found".
set -euo pipefail
installer=${1:?path to tools/install-deps.sh}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A PATH of its own: the few tools the installer asks before installing, an
# "id" of an ordinary user and a package database that has nothing.
for tool in grep locale; do
    ln -s "$(command -v "$tool")" "$work/$tool"
done
printf '#!%s\n[ "${1:-}" = -un ] && echo newcomer || echo 1000\n' "$BASH" >"$work/id"
printf '#!%s\nexit 1\n' "$BASH" >"$work/dpkg-query"
chmod +x "$work/id" "$work/dpkg-query"

status=0
output=$(PATH=$work "$BASH" "$installer" 2>&1) || status=$?

fail() {
    echo "installer-without-sudo: $1" >&2
    echo "--- the installer said:" >&2
    echo "$output" >&2
    exit 1
}
[ "$status" -ne 0 ] || fail "it exited with 0"
grep -q 'command not found' <<<"$output" && fail "it ran a command that is not there"
grep -q '^Missing packages: .*\bcmake\b.*\bfonts-dejavu-core\b' <<<"$output" || fail "it does not list the missing packages"
grep -q 'as root' <<<"$output" || fail "it does not say to run it as root"
grep -q 'install sudo' <<<"$output" || fail "it does not say to install sudo"
grep -q 'adduser newcomer sudo' <<<"$output" || fail "it does not name the user to add to the sudo group"
