#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/install-deps.sh run by a user who is not root and cannot become root,
# where every package is missing: on a machine without sudo (without-sudo),
# or with sudo that needs a password the user has no right to, run where no
# one can type it (sudo-without-rights). Either way it must stop with its own
# words, naming the missing packages and the ways out; it must not end in
# "sudo: command not found" nor let sudo ask for a password. With "program"
# it is asked for what the program alone needs, and must name that and
# nothing that only the tests need.
#   installer-without-root.sh without-sudo|sudo-without-rights INSTALLER [program]
set -euo pipefail
case=${1:?without-sudo or sudo-without-rights}
installer=${2:?path to tools/install-deps.sh}
set=${3:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A PATH of its own: the few tools the installer asks before installing, an
# "id" of an ordinary user outside the sudo group and a package database that
# has nothing.
for tool in grep locale; do
    ln -s "$(command -v "$tool")" "$work/$tool"
done
cat >"$work/id" <<ID
#!$BASH
case "\${1:-}" in
-un) echo newcomer ;;
-nG) echo newcomer users ;;
*) echo 1000 ;;
esac
ID
printf '#!%s\nexit 1\n' "$BASH" >"$work/dpkg-query"
if [ "$case" = sudo-without-rights ]; then
    # sudo as it is for a user without rights: with -n it refuses; without,
    # it would prompt, which is noted.
    cat >"$work/sudo" <<SUDO
#!$BASH
[ "\$1" = -n ] && { echo "sudo: a password is required" >&2; exit 1; }
echo prompted >>"$work/prompts"
echo "[sudo] password for newcomer: " >&2
exit 1
SUDO
fi
# Only the scripts written here: chmod follows a link to the tool it names.
chmod +x "$work"/id "$work"/dpkg-query
[ ! -e "$work/sudo" ] || chmod +x "$work/sudo"

status=0
output=$(PATH=$work "$BASH" "$installer" $set </dev/null 2>&1) || status=$?

fail() {
    echo "installer-without-root ($case): $1" >&2
    echo "--- the installer said:" >&2
    echo "$output" >&2
    exit 1
}
[ "$status" -ne 0 ] || fail "it exited with 0"
grep -q 'command not found' <<<"$output" && fail "it ran a command that is not there"
grep -q '^Missing packages: .*\bcmake\b.*\bfonts-dejavu-core\b' <<<"$output" || fail "it does not list the missing packages"
grep -q 'as root' <<<"$output" || fail "it does not say to run it as root"
grep -q 'adduser newcomer sudo' <<<"$output" || fail "it does not name the user to add to the sudo group"
if [ "$set" = program ]; then
    grep -q '^Missing packages: .*\b\(xvfb\|lintian\|libgtest-dev\)\b' <<<"$output" &&
        fail "it names packages that only the tests need"
    grep -q '^Missing locale' <<<"$output" && fail "it names the tests' locale"
    grep -q "install-deps.sh program'" <<<"$output" || fail "its way out installs more than the program needs"
else
    grep -q '^Missing packages: .*\blintian\b' <<<"$output" || fail "it leaves out what the tests need"
fi
case $case in
without-sudo)
    grep -q 'install sudo' <<<"$output" || fail "it does not say to install sudo"
    ;;
sudo-without-rights)
    [ ! -e "$work/prompts" ] || fail "it let sudo ask for a password where no one can give it"
    grep -q 'at a terminal' <<<"$output" || fail "it does not say to run it at a terminal"
    grep -q '^\[sudo\]\|^sudo:' <<<"$output" && fail "sudo's words instead of its own"
    ;;
esac
exit 0
