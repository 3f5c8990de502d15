#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command as a native Wayland client of a private compositor of
# 1280 x 1024, with a D-Bus session bus of its own. The command sees no X
# display: Qt must take its Wayland platform. Everything started here ends
# with it.
#   with-wayland-session.sh [--compositor weston|sway|mutter|kwin] COMMAND [ARGUMENTS...]
# weston, the default, runs on its X11 backend inside the private X session
# of with-x-session.sh, so that it has a keyboard and a pointer and gives
# windows the focus as on a desktop. The others run headless: sway (wlroots),
# mutter (GNOME's) and kwin_wayland (KDE Plasma's), each deciding by itself
# what a client's requests come to.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

compositor=weston
if [ "${1:-}" = --compositor ]; then
    compositor=$2
    shift 2
fi
case "$compositor" in
    weston) binary=weston ;;
    sway) binary=sway ;;
    mutter) binary=mutter ;;
    kwin) binary=kwin_wayland ;;
    *) echo "with-wayland-session: no compositor $compositor (weston, sway, mutter or kwin)" >&2; exit 2 ;;
esac
for tool in "$binary" weston-info dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "with-wayland-session: $tool is missing (make deps installs it)" >&2; exit 1; }
done

if [ -z "${TELWIK_IN_SESSION:-}" ]; then
    if [ "$compositor" = weston ]; then
        TELWIK_IN_SESSION=1 exec "$here/../x11/with-x-session.sh" "$0" --compositor "$compositor" "$@"
    fi
    TELWIK_IN_SESSION=1 exec dbus-run-session -- "$0" --compositor "$compositor" "$@"
fi

session=$(mktemp -d)
chmod 700 "$session"
export XDG_RUNTIME_DIR=$session/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
server=""
cleanup() {
    if [ -n "$server" ] && kill "$server" 2>/dev/null; then wait "$server" 2>/dev/null || true; fi
    rm -rf "$session"
}
trap cleanup EXIT

socket=telwik-wayland
log=$session/compositor.log
case "$compositor" in
    weston)
        weston --backend=x11-backend.so --socket="$socket" --width=1280 --height=1024 --idle-time=0 >"$log" 2>&1 &
        ;;
    sway)
        # sway refuses to run as root: there it runs as nobody, in a
        # runtime folder of its own, and the command reaches its socket by
        # its whole path.
        config=$session/sway-config
        { cat "$here/sway-config"; echo "output HEADLESS-1 resolution 1280x1024"; } >"$config"
        if [ "$(id -u)" = 0 ]; then
            XDG_RUNTIME_DIR=$session/sway
            mkdir -m 700 "$XDG_RUNTIME_DIR"
            chown nobody: "$XDG_RUNTIME_DIR"
            chmod 755 "$session"
            WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 HOME=$XDG_RUNTIME_DIR \
                setpriv --reuid=nobody --regid=nogroup --clear-groups sway -c "$config" >"$log" 2>&1 &
            socket=$XDG_RUNTIME_DIR/wayland-1
            XDG_RUNTIME_DIR=$session/runtime
        else
            WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 HOME=$session sway -c "$config" >"$log" 2>&1 &
            socket=wayland-1
        fi
        ;;
    mutter)
        HOME=$session mutter --wayland --headless --virtual-monitor 1280x1024 --no-x11 --wayland-display="$socket" >"$log" 2>&1 &
        ;;
    kwin)
        # Its installed binary carries a file capability that a container
        # may refuse to execute; a plain copy of it runs.
        mkdir "$session/kwin"
        cp "$(command -v kwin_wayland)" "$session/kwin/kwin_wayland"
        HOME=$session "$session/kwin/kwin_wayland" --virtual --width 1280 --height 1024 --socket "$socket" \
            --no-lockscreen --no-global-shortcuts --no-kactivities >"$log" 2>&1 &
        ;;
esac
server=$!
# Up once it announces its screen and its shell: the socket alone comes
# earlier (weston's own shell, which gives the focus, comes later still).
for _ in $(seq 200); do
    if globals=$(WAYLAND_DISPLAY=$socket timeout 2 weston-info 2>/dev/null) &&
        grep -q "'wl_output'" <<<"$globals" && grep -q "'xdg_wm_base'" <<<"$globals" &&
        { [ "$compositor" != weston ] || grep -q "launching '.*weston-desktop-shell'" "$log"; }; then
        break
    fi
    kill -0 "$server" 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.05
done

if [ "$compositor" = weston ]; then
    sleep 0.5
    # weston's own window takes the X focus, so that its clients get the keyboard.
    xdotool search --class weston 2>/dev/null | head -n1 | xargs -r xdotool windowactivate 2>/dev/null || true
fi

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY

# Qt 6.4 may never end a program as it closes its Wayland connection: it
# stops its two threads that read from the compositor one after the other,
# and the second can wait for ever for a read the first had begun. The
# program has the compositor's answers before it ends (DestroyForms), which
# makes it rare, not impossible. A Qt test that has finished and said how it
# went, and then has not ended within a while, is ended here, with the
# status its summary gives; anything else ends as it does.
output=$session/command.log
"$@" > >(tee "$output") &
command=$!
finished_at=""
while kill -0 "$command" 2>/dev/null; do
    if [ -z "$finished_at" ] && grep -q '^\*\*\*\*\*\*\*\*\* Finished testing of ' "$output" 2>/dev/null; then
        finished_at=$SECONDS
    elif [ -n "$finished_at" ] && [ $((SECONDS - finished_at)) -ge 10 ]; then
        kill -KILL "$command" 2>/dev/null
        wait "$command" 2>/dev/null || true
        echo "with-wayland-session: the test had finished but never ended (Qt closing its Wayland connection); ended here" >&2
        grep -q '^Totals: [0-9]* passed, 0 failed' "$output"
        exit
    fi
    sleep 0.1
done
wait "$command"
