#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command in a private X session of its own: an Xvfb server of
# 1280 x 1024 (or another size) with a window manager, so that windows are framed, placed and
# activated as on a desktop, and a D-Bus session bus of its own,
# as a desktop session has (without one, libdbus tries to start a bus itself
# and, where it cannot, leaves what it allocated for that behind at exit).
# Everything started here ends with it.
#   with-x-session.sh [--wm openbox|icewm|fluxbox|xfwm4|i3|metacity|mutter|kwin] [--screen WIDTHxHEIGHT]
#                     COMMAND [ARGUMENTS...]
# openbox is the default; the others are window managers of other families,
# each with its own frames, placement and focus rules (i3 tiles, and floats
# only dialogs and windows of fixed size; mutter is GNOME's under Xorg and
# kwin KDE Plasma's, each with a session bus of its own).
set -euo pipefail

wm=openbox
screen=1280x1024
while [ "${1:-}" = --wm ] || [ "${1:-}" = --screen ]; do
    case $1 in
        --wm) wm=$2 ;;
        --screen) screen=$2 ;;
    esac
    shift 2
done
case "$wm" in
    openbox | icewm | fluxbox | xfwm4 | i3 | metacity | mutter) program=$wm ;;
    kwin) program=kwin_x11 ;;
    *) echo "with-x-session: no window manager $wm (openbox, icewm, fluxbox, xfwm4, i3, metacity, mutter or kwin)" >&2; exit 2 ;;
esac

for tool in Xvfb "$program" xprop dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "with-x-session: $tool is missing (make deps installs it)" >&2; exit 1; }
done

session=$(mktemp -d)
server=""
manager=""
cleanup() {
    # The manager leads a process group of its own (mutter's with its bus).
    # fluxbox at times hangs in its handler of the signal: it is killed
    # outright once it has had a second to end. Ended by a signal, some
    # report it as their status.
    if [ -n "$manager" ] && kill -- "-$manager" 2>/dev/null; then
        for _ in $(seq 20); do
            kill -0 "$manager" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL -- "-$manager" 2>/dev/null || true
        wait "$manager" 2>/dev/null || true
    fi
    if [ -n "$server" ] && kill "$server" 2>/dev/null; then wait "$server" 2>/dev/null || true; fi
    rm -rf "$session"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number to fd 3.
exec 3>"$session/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >"$session/xvfb.log" 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$session/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$session/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$session/display")"

# Each manager in a session of its own: some (i3, mutter) signal their whole
# process group as they end, which would end this script too.
start_manager() {
    case "$wm" in
        openbox)
            setsid openbox --sm-disable --config-file "$(dirname "$0")/openbox-rc.xml" >"$session/wm.log" 2>&1 &
            ;;
        icewm)
            # Its preferences come from the session, not from the user's home.
            mkdir -p "$session/icewm"
            cp "$(dirname "$0")/icewm-preferences" "$session/icewm/preferences"
            ICEWM_PRIVCFG="$session/icewm" setsid icewm >"$session/wm.log" 2>&1 &
            ;;
        # Their settings come from a home of the session's own: defaults,
        # not the user's.
        fluxbox)
            # No wallpaper: the style's would be set by a tool that may be
            # missing, and that says so in a window.
            mkdir -p "$session/.fluxbox"
            echo "background: none" >"$session/.fluxbox/overlay"
            HOME="$session" setsid fluxbox >"$session/wm.log" 2>&1 &
            ;;
        xfwm4)
            HOME="$session" setsid xfwm4 --compositor=off >"$session/wm.log" 2>&1 &
            ;;
        i3)
            HOME="$session" setsid i3 -c "$(dirname "$0")/i3-config" >"$session/wm.log" 2>&1 &
            ;;
        metacity)
            HOME="$session" setsid metacity --sm-disable >"$session/wm.log" 2>&1 &
            ;;
        mutter)
            HOME="$session" setsid dbus-run-session -- mutter --x11 --sm-disable >"$session/wm.log" 2>&1 &
            ;;
        kwin)
            # A Qt program itself: on this server whatever the tests' Qt
            # settings are, and its runtime files in the session. Without
            # compositing it starts in a fraction of the time, and places,
            # frames and activates windows as with it.
            mkdir -p -m 700 "$session/runtime"
            HOME="$session" XDG_RUNTIME_DIR="$session/runtime" KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb \
                setsid env -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY dbus-run-session -- kwin_x11 \
                >"$session/wm.log" 2>&1 &
            ;;
    esac
    manager=$!
}

# The window manager is up once it has announced itself on the root window.
# With many sessions starting and ending at once (the tests in parallel),
# about one manager in 500 fails to open the display its server has just
# announced, most likely reaching the server of a session that is ending on
# the same display number: it is started again then, a few times.
for attempt in 1 2 3 4 5; do
    start_manager
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break 2
        kill -0 "$manager" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$manager" 2>/dev/null || [ "$attempt" = 5 ]; then
        break
    fi
    kill -0 "$server" 2>/dev/null || { cat "$session/xvfb.log" >&2; exit 1; }
    wait "$manager" 2>/dev/null || true
    manager=""
    sleep 0.2
done
kill -0 "$manager" 2>/dev/null || { cat "$session/wm.log" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
dbus-run-session -- "$@"
