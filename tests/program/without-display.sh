#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a usable display the program writes one line that says it needs a
# graphical session and what it tried, and ends with status 1: no abort, no
# core file, nothing else written. So it does, with a line of its own, at a
# scale no screen can show its windows at: on screens of 1280 x 1024, of Qt's
# offscreen platform, a scale of nothing, less, no number or less than 1, or
# one at which the main window is more than twice as large as the screen. At
# a scale in between, and with a setting Qt reads no number from, it runs:
# still running, having written nothing, when it is ended. Each case runs in
# an empty directory of its own, with core files allowed, and none may appear
# there.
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
        XDG_RUNTIME_DIR="$work/runtime" "${settings[@]}" timeout 20 "$program" "$@" >"$work/$case.out" 2>&1) ||
        status=$?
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

# runs CASE [env assignments...]: still running after a while, nothing written.
runs() {
    local case=$1 status=0
    shift
    mkdir "$work/$case"
    (cd "$work/$case" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/runtime" \
        "$@" timeout 3 "$program" >"$work/$case.out" 2>&1) || status=$?
    if [ "$status" -ne 124 ] || [ -s "$work/$case.out" ]; then
        echo "without-display ($case): status $status, not still running, and wrote:" >&2
        cat "$work/$case.out" >&2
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

cat >"$work/screens.json" <<'EOF'
{"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
EOF
screens="QT_QPA_PLATFORM=offscreen:configfile=$work/screens.json"
cannot="nie można pokazać okien w skali"
below="skala musi być liczbą nie mniejszą niż 1"
beyond="okno programu jest w niej ponad dwa razy większe od każdego ekranu"
expect scale-0 "$cannot 0 (QT_SCALE_FACTOR=0); $below" "$screens" QT_SCALE_FACTOR=0 --
expect scale-negative "$cannot -1 (QT_SCALE_FACTOR=-1); $below" "$screens" QT_SCALE_FACTOR=-1 --
expect scale-nan "$cannot nan (QT_SCALE_FACTOR=nan); $below" "$screens" QT_SCALE_FACTOR=nan --
expect scale-infinite "$cannot inf (QT_SCALE_FACTOR=inf); $below" "$screens" QT_SCALE_FACTOR=inf --
expect scale-tiny "$cannot 1E-09 (QT_SCALE_FACTOR=1e-9); $below" "$screens" QT_SCALE_FACTOR=1e-9 --
expect scale-half "$cannot 0,5 (QT_SCALE_FACTOR=0.5); $below" "$screens" QT_SCALE_FACTOR=0.5 --
expect scale-of-the-screen "$cannot 5 (QT_SCREEN_SCALE_FACTORS=5); $beyond" "$screens" QT_SCREEN_SCALE_FACTORS=5 --
expect scale-huge "$cannot 1E+09 (QT_SCALE_FACTOR=1e9); $beyond" "$screens" QT_SCALE_FACTOR=1e9 --
expect scale-beyond-the-screen "$cannot 5 (QT_SCALE_FACTOR=5); $beyond" "$screens" QT_SCALE_FACTOR=5 --
for scale in 1 1.25 2 4 garbage; do
    runs "scale-$scale" "$screens" QT_SCALE_FACTOR=$scale
done
runs scale-unset "$screens"
exit $fault
