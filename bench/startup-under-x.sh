#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up as the user sees it: the program against a bare Qt program with a
# menu bar and one label, in alternation in an X session with a window
# manager; the first painted frame read back from the X server, the
# processor time the program had taken by then (all its threads) and the
# peak resident memory, each the median of the rounds.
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
        bare=$("$watch" "Telwik rezystorów" "$1/bench/bare_window")
        echo "bare $bare"
        telwik=$("$watch" "Telwik rezystorów" "$1/telwik")
        echo "telwik $telwik"
    done' _ "$build" "$rounds" |
awk -v rounds="$rounds" "$(<"$here/median.awk")"'
    $2 > 0 && $3 > 0 && $4 > 0 { ms[$1] = ms[$1] " " $2; kb[$1] = kb[$1] " " $3; cpu[$1] = cpu[$1] " " $4; count[$1]++ }
    END {
        if (count["bare"] != rounds || count["telwik"] != rounds) {
            printf "startup-under-x: of %d rounds, %d starts of the bare program and %d of telwik were measured\n", rounds, count["bare"], count["telwik"] > "/dev/stderr"
            exit 1
        }
        bf = median(ms["bare"]); tf = median(ms["telwik"]); bm = median(kb["bare"]); tm = median(kb["telwik"])
        bc = median(cpu["bare"]); tc = median(cpu["telwik"])
        printf "first frame under X: telwik %.1f ms, bare program %.1f ms: %.2fx\n", tf, bf, tf / bf
        printf "processor time:      telwik %.1f ms, bare program %.1f ms: %.2fx\n", tc, bc, tc / bc
        printf "peak memory:         telwik %.1f MB, bare program %.1f MB: %.2fx\n", tm / 1024, bm / 1024, tm / bm
        printf "(medians of %d alternating starts each; bare: a main window with a menu bar and one label)\n", split(ms["bare"], x, " ")
    }'
