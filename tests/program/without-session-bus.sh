#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program and the D-Bus session bus. Where there is none, the program
# does without: started in an X session with no bus address and no user bus,
# then closed from its close button, it must leave no process behind and
# write nothing. Every process it starts inherits a mark in its environment;
# any still running with that mark once it has ended outlived it. Where a
# bus can be reached, by its address or as the user bus in XDG_RUNTIME_DIR,
# the program must be on it, as accessibility needs.
#   without-session-bus.sh PROGRAM      (run inside tests/x11/with-x-session.sh)
set -euo pipefail
program=${1:?the program}
[ -n "${DISPLAY:-}" ] && [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] ||
    { echo "without-session-bus: needs an X session with a bus (with-x-session.sh)" >&2; exit 1; }
# Without dbus-launch libdbus has nothing to start, and the fault cannot show.
for tool in xdotool dbus-launch dbus-send dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "without-session-bus: $tool is missing (make deps installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
pid=""
user_bus=""
left=()
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$user_bus" ] && kill "$user_bus" 2>/dev/null
    for process in "${left[@]}"; do kill "$process" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
session_bus=$DBUS_SESSION_BUS_ADDRESS
unset DBUS_SESSION_BUS_ADDRESS
fault=0
fail() {
    echo "without-session-bus ($1): $2" >&2
    fault=1
}

# Whether a process of that id holds a connection to the bus at that address.
on_bus() {
    local address=$1 process=$2 name
    for name in $(dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.ListNames | sed -n 's/.*string "\(:[^"]*\)".*/\1/p'); do
        dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            grep -qx "   uint32 $process" && return 0
    done
    return 1
}

# run CASE ADDRESS BUS: starts the program with XDG_RUNTIME_DIR=$work/CASE and
# the bus address ADDRESS (none if empty), waits for its window, checks it is
# on BUS (if one is given), closes it and checks what it wrote and left behind.
run() {
    local case=$1 address=$2 bus=$3 mark="telwik-session-bus-test-$$-$RANDOM" window status=0
    local environment=(-u DBUS_SESSION_BUS_ADDRESS)
    [ -z "$address" ] || environment=(DBUS_SESSION_BUS_ADDRESS="$address")
    env "${environment[@]}" TELWIK_TEST_MARK="$mark" XDG_RUNTIME_DIR="$work/$case" \
        "$program" >"$work/$case.out" 2>&1 &
    pid=$!
    if ! window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n1) || [ -z "$window" ]; then
        fail "$case" "the program showed no window"
        cat "$work/$case.out" >&2
        return
    fi
    if [ -n "$bus" ]; then
        local connected=false
        for _ in $(seq 100); do
            on_bus "$bus" "$pid" && connected=true && break
            sleep 0.05
        done
        $connected || fail "$case" "the program is not on the session bus"
    fi
    xdotool windowactivate --sync "$window"
    # Tab takes the focus from OK to the close button; Enter presses it.
    xdotool key --clearmodifiers Tab Return
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$case" "Enter on the close button did not end the program"
        return
    fi
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "$case" "the program ended with status $status"
    if [ -s "$work/$case.out" ]; then
        fail "$case" "the program wrote:"
        cat "$work/$case.out" >&2
    fi
    local environ process found=()
    for environ in /proc/[0-9]*/environ; do
        if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qx "TELWIK_TEST_MARK=$mark"; then
            process=${environ#/proc/}
            found+=("${process%/environ}")
        fi
    done
    if [ ${#found[@]} -gt 0 ]; then
        fail "$case" "still running after the program ended:"
        ps -o pid=,args= -p "$(IFS=,; echo "${found[*]}")" >&2 || true
        left+=("${found[@]}")
    fi
}

# No bus: no address, and a runtime directory without the user bus.
mkdir -m 700 "$work/no-bus"
run no-bus "" ""

# The session's bus, by its address.
mkdir -m 700 "$work/address"
run address "$session_bus" "$session_bus"

# A user bus, its socket in the runtime directory, and no address set.
mkdir -m 700 "$work/user-bus"
user_bus=$(dbus-daemon --session --address="unix:path=$work/user-bus/bus" --fork --print-pid)
run user-bus "" "unix:path=$work/user-bus/bus"
exit $fault
