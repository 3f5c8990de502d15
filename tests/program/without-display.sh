#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a usable display the program writes one line that says it needs a
# graphical session and what it tried, and ends with status 1: no abort, no
# core file, nothing else written. Each case runs in an empty directory of
# its own, with core files allowed, and none may appear there.
#   without-display.sh PROGRAM [WAYLAND_PLUGIN]
# The Wayland case runs where Qt's Wayland plugin, WAYLAND_PLUGIN, is installed.
set -euo pipefail
program=$(realpath "${1:?the program}")
wayland_plugin=${2:-}
name=$(basename "$program")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ulimit -c unlimited 2>/dev/null || ulimit -c "$(ulimit -H -c)"

# A display number no X server here has taken: no socket and no lock file.
free_display=4000
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
    free_display=$((free_display + 1))
done
mkdir -m 700 "$work/runtime"

fault=0
# expect CASE LINE [env assignments...] -- [program arguments...]
expect() {
    local case=$1 line=$2
    shift 2
    local settings=()
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    local dir=$work/$case status=0
    mkdir "$dir"
    # Nothing of the session the tests run in: no display, no platform asked
    # for, no session type that would make Qt try Wayland first.
    (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$work/runtime" "${settings[@]}" "$program" "$@" >"$work/$case.out" 2>&1) || status=$?
    if [ "$status" -ne 1 ]; then
        echo "without-display ($case): status $status, not 1" >&2
        fault=1
    fi
    if [ "$(cat "$work/$case.out")" != "$name: $line" ] || [ "$(wc -l <"$work/$case.out")" -ne 1 ]; then
        echo "without-display ($case): wrote, where one line \"$name: $line\" was due:" >&2
        cat "$work/$case.out" >&2
        fault=1
    fi
    if [ -n "$(ls -A "$dir")" ]; then
        echo "without-display ($case): left in its directory:" $(ls -A "$dir") >&2
        fault=1
    fi
}

expect no-display "potrzebna jest sesja graficzna; zmienna DISPLAY nie jest ustawiona" --
expect no-server "potrzebna jest sesja graficzna; nie można połączyć się z ekranem „:$free_display”" \
    DISPLAY=":$free_display" --
expect display-argument "potrzebna jest sesja graficzna; nie można połączyć się z ekranem „:$free_display”" \
    DISPLAY=:0 -- -display ":$free_display"
expect no-platform "potrzebna jest sesja graficzna; nie ma wtyczki platformy Qt „bogus”" -- -platform bogus
if [ -n "$wayland_plugin" ] && [ -e "$wayland_plugin" ]; then
    expect no-compositor \
        "potrzebna jest sesja graficzna; nie można połączyć się z serwerem Wayland „telwik-none”; zmienna DISPLAY nie jest ustawiona" \
        QT_QPA_PLATFORM="wayland;xcb" WAYLAND_DISPLAY=telwik-none --
fi
exit $fault
