#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command as a native Wayland client of a private weston compositor:
# weston's X11 backend inside the private X session of with-x-session.sh, so
# that the compositor has a keyboard and a pointer and gives windows the
# focus as on a desktop. The command sees no X display: Qt must take its
# Wayland platform. Everything started here ends with it.
#   with-weston-session.sh COMMAND [ARGUMENTS...]
set -euo pipefail
here=$(dirname "$0")

if [ -z "${TELWIK_IN_X_SESSION:-}" ]; then
    TELWIK_IN_X_SESSION=1 exec "$here/../x11/with-x-session.sh" "$0" "$@"
fi

command -v weston >/dev/null || { echo "with-weston-session: weston is missing (make deps installs it)" >&2; exit 1; }

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
compositor=""
cleanup() {
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

socket=telwik-wayland
weston --backend=x11-backend.so --socket="$socket" --width=1280 --height=1024 --idle-time=0 \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
compositor=$!
# Up once its shell has drawn its panel: the socket alone comes earlier.
for _ in $(seq 200); do
    grep -q "launching '.*weston-desktop-shell'" "$XDG_RUNTIME_DIR/weston.log" 2>/dev/null && [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$compositor" 2>/dev/null || { cat "$XDG_RUNTIME_DIR/weston.log" >&2; exit 1; }
    sleep 0.05
done
sleep 0.5

# weston's own window takes the X focus, so that its clients get the keyboard.
xdotool search --class weston 2>/dev/null | head -n1 | xargs -r xdotool windowactivate 2>/dev/null || true

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY

# Qt 6.4 may never end a program as it closes its Wayland connection: it
# stops its two threads that read from the compositor one after the other,
# and the second can wait for ever for a read the first had begun. The
# program has the compositor's answers before it ends (DestroyForms), which
# makes it rare, not impossible. A Qt test that has finished and said how it
# went, and then has not ended within a while, is ended here, with the
# status its summary gives; anything else ends as it does.
log=$XDG_RUNTIME_DIR/command.log
"$@" > >(tee "$log") &
command=$!
finished_at=""
while kill -0 "$command" 2>/dev/null; do
    if [ -z "$finished_at" ] && grep -q '^\*\*\*\*\*\*\*\*\* Finished testing of ' "$log" 2>/dev/null; then
        finished_at=$SECONDS
    elif [ -n "$finished_at" ] && [ $((SECONDS - finished_at)) -ge 10 ]; then
        kill -KILL "$command" 2>/dev/null
        wait "$command" 2>/dev/null || true
        echo "with-weston-session: the test had finished but never ended (Qt closing its Wayland connection); ended here" >&2
        grep -q '^Totals: [0-9]* passed, 0 failed' "$log"
        exit
    fi
    sleep 0.1
done
wait "$command"

