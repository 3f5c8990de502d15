#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Repaint per mouse movement as the user causes it: the program against a bare
# Qt program of the same shape that paints the same band picture with plain
# QPainter calls, in alternation in an X session with a window manager, at
# scale 1 and at QT_SCALE_FACTOR=2. The pointer is moved over the picture
# MOVES times, far enough apart in time that every movement gets a repaint of
# its own, and the CPU time the process spends meanwhile (every thread, the
# X event reader among them) is divided by the number of movements. The same
# process is then left alone for as long again, no movement, as the idle
# figure. Medians of the rounds.
#   repaint-under-x.sh BUILD_DIR [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=repaint-under-x
source "$here/under-x.sh" "$1"
rounds=${2:-5}
require_built telwik
require_built bench/bare_picture
for tool in xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "repaint-under-x: $tool is missing (make deps installs it)" >&2; exit 1; }
done

# Movements per run and the pause after each, in seconds: long enough for
# every movement to be answered by a repaint of its own.
export MOVES=${MOVES:-150} PAUSE=${PAUSE:-0.02}

# Nanoseconds process $1 has spent on a CPU so far, every thread counted.
# The scheduler's own count is exact; without it, the 10 ms ticks of stat.
cpu_ns() {
    local pid=$1 total=0 ns _ file fields
    if [ -r "/proc/$pid/schedstat" ]; then
        for file in /proc/"$pid"/task/*/schedstat; do
            read -r ns _ <"$file" 2>/dev/null && total=$((total + ns))
        done
        echo "$total"
    else
        # utime and stime, fields 14 and 15; the command name has no spaces.
        read -r -a fields <"/proc/$pid/stat"
        echo $(((fields[13] + fields[14]) * 1000000000 / $(getconf CLK_TCK)))
    fi
}

# One run of program $2 (named $1) at scale $3: the pointer moved over the
# picture, then, when $4 is "idle", the program left alone for as long.
# Prints "moving NAME SCALE NS" and "idle NAME SCALE NS", NS on the CPU per
# movement.
run() {
    local name=$1 program=$2 scale=$3 pid window width height left top
    QT_SCALE_FACTOR=$scale "$program" >/dev/null 2>&1 &
    pid=$!
    # Looked for while the program runs, for 30 s at most.
    local deadline=$((SECONDS + 30))
    window=""
    while [ -z "$window" ] && kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name "^Telwik rezystorów$" 2>/dev/null | head -n1) || true
        [ -n "$window" ] || sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "repaint-under-x: no window of $program came up" >&2
        kill "$pid" 2>/dev/null
        return 1
    fi
    # Mapped; let the first frames be painted and the placement settle.
    sleep 0.5
    # The client area, 539 x 358 logical pixels, fills the window under the
    # menu bar. At scale 2 the window runs off the screen's right edge; the
    # points below stay on it.
    width=$(xwininfo -id "$window" | awk '/Width:/ { print $2 }')
    height=$(xwininfo -id "$window" | awk '/Height:/ { print $2 }')
    left=$((width - 539 * scale))
    top=$((height - 358 * scale))
    if ((left < 0 || top <= 0)); then
        echo "repaint-under-x: $name's window is $width x $height at scale $scale" >&2
        kill "$pid"
        return 1
    fi
    # Two points in the picture's first cell, a few pixels apart, in turn:
    # every step is a real movement. One xdotool for them all.
    local x1=$((left + 120 * scale)) y1=$((top + 200 * scale))
    local x2=$((left + 123 * scale)) y2=$((top + 203 * scale))
    local steps=() i
    for ((i = 0; i < MOVES; i++)); do
        if ((i % 2)); then
            steps+=(mousemove --window "$window" "$x1" "$y1" sleep "$PAUSE")
        else
            steps+=(mousemove --window "$window" "$x2" "$y2" sleep "$PAUSE")
        fi
    done
    xdotool mousemove --window "$window" "$x1" "$y1"
    sleep 0.2
    local cpu wall
    wall=$(date +%s%N)
    cpu=$(cpu_ns "$pid")
    xdotool "${steps[@]}"
    echo "moving $name $scale $((($(cpu_ns "$pid") - cpu) / MOVES))"
    wall=$(($(date +%s%N) - wall))
    if [ "${4:-}" = idle ]; then
        cpu=$(cpu_ns "$pid")
        sleep "$(awk -v ns="$wall" 'BEGIN { printf "%.3f", ns / 1e9 }')"
        echo "idle $name $scale $((($(cpu_ns "$pid") - cpu) / MOVES))"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
export -f cpu_ns run

# Idle costs next to nothing, so the idle runs are only the first round's.
"$here/../tests/x11/with-x-session.sh" bash -c '
    set -e
    for round in $(seq "$2"); do
        idle=$( ((round == 1)) && echo idle || true)
        for scale in 1 2; do
            run bare "$1/bench/bare_picture" "$scale" $idle
            run telwik "$1/telwik" "$scale" $idle
        done
    done' _ "$build" "$rounds" |
awk -v moves="$MOVES" -v pause="$PAUSE" -v rounds="$rounds" "$(<"$here/median.awk")"'
    BEGIN { names["telwik"]; names["bare"] }
    $1 == "idle" || $4 > 0 { ns[$1 " " $2 " " $3] = ns[$1 " " $2 " " $3] " " $4; count[$1 " " $2 " " $3]++ }
    END {
        # A run that failed has said why on standard error; no figure then.
        for (scale = 1; scale <= 2; scale++)
            for (name in names)
                if (count["moving " name " " scale] != rounds || count["idle " name " " scale] != 1) {
                    printf "repaint-under-x: %s at scale %d was measured in %d of %d rounds\n", name, scale, count["moving " name " " scale], rounds > "/dev/stderr"
                    exit 1
                }
        for (scale = 1; scale <= 2; scale++) {
            t = median(ns["moving telwik " scale]) / 1000; b = median(ns["moving bare " scale]) / 1000
            printf "repaint per movement under X, scale %d: telwik %.0f µs, bare program %.0f µs: %.2fx\n", scale, t, b, t / b
        }
        printf "idle for as long, scale 1 / 2:          telwik %.1f / %.1f µs, bare program %.1f / %.1f µs\n",
            median(ns["idle telwik 1"]) / 1000, median(ns["idle telwik 2"]) / 1000, median(ns["idle bare 1"]) / 1000, median(ns["idle bare 2"]) / 1000
        printf "(CPU time of the whole process, every thread, per movement of the pointer over the picture, %d movements %g s apart a run; medians of %d alternating runs each; bare: the same window painting the same picture with plain QPainter calls; idle: the same process left alone as long, first round)\n",
            moves, pause, split(ns["moving bare 1"], x, " ")
    }'
