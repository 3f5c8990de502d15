#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up against a bare Qt window: the median of several fresh processes each.
set -euo pipefail
binary=${1:?path to first_frame}
starts=31
[ -x "$binary" ] || { echo "first-frame: $binary is not built" >&2; exit 1; }
echo "first frame in process, offscreen: a bare window, one with a label, the program"
for mode in bare label program; do
    # A start that fails stops the loop; the line of each start is checked
    # before any median is printed.
    for _ in $(seq "$starts"); do "$binary" "$mode" || exit 1; done |
        awk '/first frame after [0-9.]+ ms$/ && $(NF - 1) > 0 { print $(NF - 1) }' | sort -n |
        awk -v binary="$binary" -v mode="$mode" -v starts="$starts" '
            { times[NR] = $1 }
            END {
                if (NR != starts) {
                    printf "first-frame: %d of %d starts of %s %s gave a time\n", NR, starts, binary, mode > "/dev/stderr"
                    exit 1
                }
                printf "%-8s median %.2f ms over %d starts\n", mode, times[int((NR + 1) / 2)], NR
            }'
done
