#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Keys in the band-code window as the user presses them: a letter typed into
# each band list of the first page, which the list completes to the first
# colour of that letter, and Enter on OK, which writes the reading into the
# result labels. Against a bare Qt dialog of the same page (the lists plain
# editable QComboBoxes completing inline, the button setting two QLabels'
# texts: bench/bare_dialog.cpp), in alternation in an X session with a
# window manager, at scale 1 and at QT_SCALE_FACTOR=2; from the X key event
# to the list's or the labels' area showing what it settles on, read back
# from the X server (bench/key_watch.cpp). The screen is large enough for the
# window whole at scale 2. Each start of a program opens the window once and
# goes over the page IN_WINDOW times, the letters changing every time, so
# that every key changes what the window shows; the first time over is told
# apart from the later ones. Each ratio comes with the range the spread of
# its keys leaves it (bench/median.awk), and is sorted as the opening bench
# sorts its own, against 1.10x.
#   keys-under-x.sh BUILD_DIR [STARTS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=keys-under-x
source "$here/under-x.sh" "$1"
starts=${2:-7}
export IN_WINDOW=${IN_WINDOW:-5}
require_built bench/key_watch "pkg-config, libxcb1-dev and libxcb-xtest0-dev"
require_built telwik
require_built bench/bare_dialog

# In the window's logical pixels, the same in both programs (the bare page
# stands where the program's tab page puts its own): the three lists, with
# the caret's blinking in them, and the result labels, apart from the OK
# button above them that the focus and Enter repaint.
lists=("36,98,153,33" "236,98,153,33" "444,98,153,33")
labels="196,220,240,40"
# The focus starts on the program's tab control and on the bare dialog's OK
# button, each a Tab before the first list. The letters complete to
# brazowy, czarny, pomaranczowy (10 kOhm), then zolty, fioletowy, brazowy
# (470 Ohm).
steps=("-|Tab" "key|b/z|${lists[0]}" "-|Tab" "key|c/f|${lists[1]}" "-|Tab" "key|p/b|${lists[2]}"
       "-|Tab" "ok|Return|$labels")
# The program's page has its close button, and the tab control, between OK
# and the first list.
telwik=("${steps[@]}" "-|Tab" "-|Tab")

"$here/../tests/x11/with-x-session.sh" --screen 2560x1600 bash -c '
    set -eo pipefail
    build=$1 starts=$2 count=$3
    shift 3
    bare=("${@:1:$count}") telwik=("${@:$((count + 1))}")
    watch="$build/bench/key_watch"
    for _ in $(seq "$starts"); do
        for scale in 1 2; do
            QT_SCALE_FACTOR=$scale "$watch" "Telwik rezystorów" "alt+p 1" Telwik "$IN_WINDOW" "${bare[@]}" -- \
                "$build/bench/bare_dialog" "Telwik|644|446|bands" | sed "s/^/bare $scale /"
            QT_SCALE_FACTOR=$scale "$watch" "Telwik rezystorów" "alt+p t" Telwik "$IN_WINDOW" "${telwik[@]}" -- \
                "$build/telwik" | sed "s/^/telwik $scale /"
        done
    done' _ "$build" "$starts" "${#steps[@]}" "${steps[@]}" "${telwik[@]}" |
awk -v starts="$starts" -v in_window="$IN_WINDOW" "$(<"$here/median.awk")"'
    {
        kind = $4 == 1 ? "first" : "later"
        key = $1 " " $2 " " $3 " " kind
        ms[key] = ms[key] " " $5; count[key]++
    }
    END {
        # A run that failed has said why on standard error; no figure then.
        for (scale = 1; scale <= 2; scale++)
            for (p = 1; p <= 2; p++) {
                program = p == 1 ? "telwik" : "bare"
                if (count[program " " scale " key first"] != 3 * starts || count[program " " scale " ok first"] != starts ||
                    count[program " " scale " ok later"] != (in_window - 1) * starts) {
                    printf "keys-under-x: %s at scale %d was not measured in every one of %d starts\n", program, scale, starts > "/dev/stderr"
                    exit 1
                }
            }
        aim = 1.1
        for (scale = 1; scale <= 2; scale++) {
            printf "keys in the band-code window under X, scale %d (telwik / bare dialog, ms; the ratio, and its range over the spread of the keys):\n", scale
            for (s = 1; s <= 2; s++) {
                step = s == 1 ? "key" : "ok"
                line = sprintf("  %-22s", s == 1 ? "a letter in a band list" : "Enter on OK")
                for (k = 1; k <= 2; k++) {
                    kind = k == 1 ? "first" : "later"
                    tk = ms["telwik " scale " " step " " kind]; bk = ms["bare " scale " " step " " kind]
                    t = median(tk); b = median(bk)
                    split(ratio_range(tk, bk), range, " ")
                    line = line sprintf("  %s %5.2f / %5.2f: %.2fx (%.2f-%.2f)", kind, t, b, t / b, range[1], range[2])
                    few = count["telwik " scale " " step " " kind] < 5 || count["bare " scale " " step " " kind] < 5
                    sort_against_aim(step " " kind, t / b, range[1], aim, few)
                }
                print line
            }
            print_against_aim(aim)
        }
        printf "(medians of %d starts of each program, each going over the page %d times, the first time apart; from the key to the list or the result labels showing what they settle on, read back from the X server; bare: a dialog of the same page of plain Qt controls)\n",
            starts, in_window
    }'
