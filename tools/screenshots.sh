#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's picture, made from the built program: the main window and the
# band-code window with a reading (red, violet, red: 2,7 Kohm), side by side,
# as a Polish user sees them under openbox in a private X session.
#   screenshots.sh PROGRAM OUTPUT.png
# make screenshots writes docs/telwik.png with it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:?path to the built telwik}")
output=$(realpath -m "${2:?the PNG to write}")
mkdir -p "$(dirname "$output")"

if [ -z "${TELWIK_SCREENSHOT_SESSION:-}" ]; then
    for tool in xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing (make deps installs it)" >&2; exit 1; }
    done
    locale -a 2>/dev/null | grep -qi '^pl_PL.utf-\?8$' ||
        { echo "screenshots: the pl_PL.UTF-8 locale is missing (make deps makes it)" >&2; exit 1; }
    TELWIK_SCREENSHOT_SESSION=1 exec "$here/../tests/x11/with-x-session.sh" "$0" "$program" "$output"
fi

# From here on, inside the session.
work=$(mktemp -d)
pid=""
cleanup() {
    [ -z "$pid" ] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
    rm -rf "$work"
}
trap cleanup EXIT

LC_ALL=pl_PL.UTF-8 "$program" &
pid=$!

# The window of that title once it is on screen, framed and drawn.
window_of() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return
        fi
        kill -0 "$pid" 2>/dev/null || { echo "screenshots: the program ended" >&2; exit 1; }
        sleep 0.05
    done
    echo "screenshots: no window $1" >&2
    exit 1
}

# A window with its frame, once two pictures a moment apart are alike.
capture() {
    local window=$1 picture=$2
    import -window "$window" -frame "$work/last.png"
    for _ in $(seq 100); do
        sleep 0.1
        import -window "$window" -frame "$picture"
        if [ "$(compare -metric AE "$work/last.png" "$picture" null: 2>&1 || true)" = 0 ]; then
            return
        fi
        mv "$picture" "$work/last.png"
    done
    echo "screenshots: window $window did not settle" >&2
    exit 1
}

# The reading as the user makes it: OK on the main window (the focus is on
# it), then the three lists of "Trzy paski" typed into and its OK.
keys() {
    for key in "$@"; do xdotool key --clearmodifiers "$key"; done
}

main=$(window_of "Telwik rezystorów")
capture "$main" "$work/main.png"
xdotool windowactivate --sync "$main" 2>/dev/null || true
keys Return
form7=$(window_of Telwik)
capture "$form7" "$work/empty.png"
keys Tab; xdotool type --delay 40 czer
keys Tab; xdotool type --delay 40 fi
keys Tab; xdotool type --delay 40 czer
keys Tab Return
# The picture once the result has been written into it.
shown=false
for _ in $(seq 100); do
    capture "$form7" "$work/reading.png"
    if [ "$(compare -metric AE "$work/empty.png" "$work/reading.png" null: 2>&1 || true)" != 0 ]; then
        shown=true
        break
    fi
    sleep 0.1
done
$shown || { echo "screenshots: the band-code window shows no reading" >&2; exit 1; }

# Side by side on white, in few colours: the windows have a handful.
convert "$work/main.png" -size 16x1 xc:white "$work/reading.png" -background white -gravity north \
    +append -strip -colors 64 "PNG8:$output"
