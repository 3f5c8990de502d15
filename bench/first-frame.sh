#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up against the bare program, in process and offscreen: the median of
# several fresh processes each.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=${1:?path to first_frame}
starts=31
[ -x "$binary" ] || { echo "first-frame: $binary is not built" >&2; exit 1; }
echo "first frame in process, offscreen: the bare program, then the program"
for mode in bare program; do
    # A start that fails stops the loop; the line of each start is checked
    # before any median is printed.
    for _ in $(seq "$starts"); do "$binary" "$mode" || exit 1; done |
        awk -v binary="$binary" -v mode="$mode" -v starts="$starts" "$(<"$here/median.awk")"'
            /first frame after [0-9.]+ ms$/ && $(NF - 1) > 0 { times = times " " $(NF - 1); count++ }
            END {
                if (count != starts) {
                    printf "first-frame: %d of %d starts of %s %s gave a time\n", count, starts, binary, mode > "/dev/stderr"
                    exit 1
                }
                printf "%-8s median %.2f ms over %d starts\n", mode, median(times), count
            }'
done
