#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Window openings as the user causes them: every window of the program opened
# from its menu by the keyboard, first once each, then twice more each,
# against a bare Qt program whose menu opens, by the same keys, bare dialogs
# of one label of the same titles and client sizes. In alternation in an X
# session with a window manager, at scale 1 and at QT_SCALE_FACTOR=2; from
# the X key event to the first frame of the window painted with its content,
# read back from the X server (bench/opening_watch.cpp), and the memory of
# the process after every window has been opened once. Medians of the rounds,
# and of the part of each opening after the window manager has mapped the
# window: before it, the window manager's work on the window (openbox holds
# the X server for milliseconds meanwhile) is the same for both programs and
# most of the time of either. Each ratio comes with the range the spread of
# its openings leaves it (bench/median.awk), and the ratios are sorted into
# those within 1.25x, those above it by more than that spread, and those
# above it by less or from fewer than five openings, which more rounds may
# yet tell apart.
#   opening-under-x.sh BUILD_DIR [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=opening-under-x
source "$here/under-x.sh" "$1"
rounds=${2:-7}
require_built bench/opening_watch "pkg-config, libxcb1-dev and libxcb-xtest0-dev"
require_built telwik
require_built bench/bare_dialog

# Each window: its name here, the keys that open it from the main window and
# its title; the bare dialog of the same title opens by "alt+p N", and has
# the window's client size.
names=(band-code series help colour-values letter-codes about)
keys=("alt+p t" "alt+p a" "alt+o p" "alt+p w" "alt+p k" "alt+o o")
titles=("Telwik" "Tabele ciągów" "Pomoc" "Wartosci barw" "Kod literowo-cyfrowy" "O programie")
sizes=("644|446" "545|387" "570|391" "662|417" "688|446" "298|213")
telwik=() bare=() dialogs=()
for i in "${!names[@]}"; do
    telwik+=("${names[i]}|${keys[i]}|${titles[i]}")
    bare+=("${names[i]}|alt+p $((i + 1))|${titles[i]}")
    dialogs+=("${titles[i]}|${sizes[i]}")
done
export LATER=2

"$here/../tests/x11/with-x-session.sh" bash -c '
    set -eo pipefail
    build=$1 rounds=$2
    shift 2
    telwik=("${@:1:6}") bare=("${@:7:6}") dialogs=("${@:13:6}")
    watch="$build/bench/opening_watch"
    for _ in $(seq "$rounds"); do
        for scale in 1 2; do
            QT_SCALE_FACTOR=$scale "$watch" "Telwik rezystorów" "$LATER" "${bare[@]}" -- \
                "$build/bench/bare_dialog" "${dialogs[@]}" | sed "s/^/bare $scale /"
            QT_SCALE_FACTOR=$scale "$watch" "Telwik rezystorów" "$LATER" "${telwik[@]}" -- \
                "$build/telwik" | sed "s/^/telwik $scale /"
        done
    done' _ "$build" "$rounds" "${telwik[@]}" "${bare[@]}" "${dialogs[@]}" |
awk -v order="${names[*]}" -v rounds="$rounds" "$(<"$here/median.awk")"'
    $3 == "memory" { rss[$1 " " $2] = rss[$1 " " $2] " " $4; private[$1 " " $2] = private[$1 " " $2] " " $5; runs[$1 " " $2]++; next }
    $5 > 0 {
        key = $1 " " $2 " " $3 " " $4
        ms[key] = ms[key] " " $5; count[key]++
        if ($6 != "") after[key] = after[key] " " ($5 - $6)
    }
    END {
        n = split(order, windows, " ")
        # A run that failed has said why on standard error; no figure then.
        for (scale = 1; scale <= 2; scale++)
            for (p = 1; p <= 2; p++) {
                program = p == 1 ? "telwik" : "bare"
                fault = runs[program " " scale] != rounds
                for (w = 1; w <= n; w++)
                    fault = fault || !count[program " " scale " first " windows[w]] || !count[program " " scale " later " windows[w]]
                if (fault) {
                    printf "opening-under-x: %s at scale %d was not measured in every one of %d rounds\n", program, scale, rounds > "/dev/stderr"
                    exit 1
                }
            }
        aim = 1.25
        for (scale = 1; scale <= 2; scale++) {
            printf "window openings under X, scale %d (telwik / bare dialog, ms; the ratio, and its range over the spread of the openings):\n", scale
            for (w = 1; w <= n; w++) {
                line = sprintf("  %-13s", windows[w])
                for (k = 1; k <= 2; k++) {
                    kind = k == 1 ? "first" : "later"
                    tk = ms["telwik " scale " " kind " " windows[w]]; bk = ms["bare " scale " " kind " " windows[w]]
                    t = median(tk); b = median(bk)
                    split(ratio_range(tk, bk), range, " ")
                    line = line sprintf("  %s %5.1f / %5.1f: %.2fx (%.2f-%.2f)", kind, t, b, t / b, range[1], range[2])
                    # A range drawn from fewer than five openings says nothing.
                    cell = windows[w] " " kind
                    few = count["telwik " scale " " kind " " windows[w]] < 5 || count["bare " scale " " kind " " windows[w]] < 5
                    sort_against_aim(cell, t / b, range[1], aim, few)
                }
                print line
            }
            print_against_aim(aim)
            printf "  of which from the window mapped to its frame:\n"
            for (w = 1; w <= n; w++) {
                # Under the figures above, without their ratios.
                tk = "telwik " scale " "; bk = "bare " scale " "
                printf "  %-13s  first %5.1f / %5.1f         later %5.1f / %5.1f\n", windows[w],
                    median(after[tk "first " windows[w]]), median(after[bk "first " windows[w]]),
                    median(after[tk "later " windows[w]]), median(after[bk "later " windows[w]])
            }
        }
        for (scale = 1; scale <= 2; scale++) {
            tr = median(rss["telwik " scale]); br = median(rss["bare " scale]); tp = median(private["telwik " scale]); bp = median(private["bare " scale])
            printf "memory after opening every window, scale %d: resident telwik %.1f MB, bare %.1f MB: %.2fx; private %.1f MB, bare %.1f MB: %.2fx\n",
                scale, tr / 1024, br / 1024, tr / br, tp / 1024, bp / 1024, tp / bp
        }
        printf "(medians of %d alternating runs each, the later openings of %d each; from the key that opens the window to its first frame with content, read back from the X server; bare: a main window whose menu opens dialogs of one label of the same titles and client sizes)\n",
            split(rss["bare 1"], x, " "), 2 * split(rss["bare 1"], x, " ")
    }'
