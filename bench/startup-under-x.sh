#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up as the user sees it: the program against a bare Qt program with a
# menu bar and one label, in alternation in an X session with a window
# manager, at scale 1 and at QT_SCALE_FACTOR=2; the first painted frame read
# back from the X server, the processor time the program had taken by then
# (all its threads) and the peak resident memory, each the median of the
# rounds, each ratio with the range the spread of the starts leaves it
# (bench/median.awk).
#   startup-under-x.sh BUILD_DIR [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=startup-under-x
source "$here/under-x.sh" "$1"
rounds=${2:-21}
require_built bench/frame_watch "pkg-config and libxcb1-dev"
require_built telwik
require_built bench/bare_window
# A start whose window never comes up stops the rounds, with frame_watch's
# own words on standard error.
"$here/../tests/x11/with-x-session.sh" bash -c '
    set -e
    watch="$1/bench/frame_watch"; rounds=$2
    for _ in $(seq "$rounds"); do
        for scale in 1 2; do
            bare=$(QT_SCALE_FACTOR=$scale "$watch" "Telwik rezystorów" "$1/bench/bare_window")
            echo "bare $scale $bare"
            telwik=$(QT_SCALE_FACTOR=$scale "$watch" "Telwik rezystorów" "$1/telwik")
            echo "telwik $scale $telwik"
        done
    done' _ "$build" "$rounds" |
awk -v rounds="$rounds" "$(<"$here/median.awk")"'
    $3 > 0 && $4 > 0 && $5 > 0 {
        key = $1 " " $2
        figures[key, 1] = figures[key, 1] " " $3; figures[key, 2] = figures[key, 2] " " $5; figures[key, 3] = figures[key, 3] " " $4
        count[key]++
    }
    END {
        for (scale = 1; scale <= 2; scale++)
            if (count["bare " scale] != rounds || count["telwik " scale] != rounds) {
                printf "startup-under-x: of %d rounds at scale %d, %d starts of the bare program and %d of telwik were measured\n",
                    rounds, scale, count["bare " scale], count["telwik " scale] > "/dev/stderr"
                exit 1
            }
        names[1] = "first frame under X:"; names[2] = "processor time:"; names[3] = "peak memory:"
        for (scale = 1; scale <= 2; scale++) {
            printf "start-up under X, scale %d (telwik / bare program; the ratio, and its range over the spread of the starts):\n", scale
            for (f = 1; f <= 3; f++) {
                tf = figures["telwik " scale, f]; bf = figures["bare " scale, f]
                t = median(tf); b = median(bf)
                split(ratio_range(tf, bf), range, " ")
                # Memory in kilobytes, shown in megabytes.
                unit = f == 3 ? "MB" : "ms"; div = f == 3 ? 1024 : 1
                printf "  %-21s telwik %.1f %s, bare program %.1f %s: %.2fx (%.2f-%.2f)\n", names[f], t / div, unit, b / div, unit, t / b, range[1], range[2]
            }
        }
        printf "(medians of %d alternating starts each; bare: a main window with a menu bar and one label)\n", rounds
    }'
