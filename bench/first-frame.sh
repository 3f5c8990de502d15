#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up against a bare Qt window: the median of several fresh processes each.
set -euo pipefail
binary=${1:?path to first_frame}
for mode in bare label program; do
    for _ in $(seq 31); do "$binary" "$mode" 2>/dev/null; done |
        awk '{ print $(NF - 1) }' | sort -n | awk -v mode="$mode" '
            { times[NR] = $1 }
            END { printf "%-8s median %.2f ms over %d starts\n", mode, times[int((NR + 1) / 2)], NR }'
done
