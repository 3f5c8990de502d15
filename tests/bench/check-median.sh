#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The benchmark scripts' median and the range they give a ratio of two
# medians (bench/median.awk), on lists whose answers are known.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
helpers=$(<"$here/../../bench/median.awk")

failures=0
# check NAME EXPECTED AWK_EXPRESSION: the expression, printed by awk with the
# helpers, must print EXPECTED.
check() {
    local got
    got=$(awk "$helpers"' BEGIN { print '"$3"' }')
    if [ "$got" != "$2" ]; then
        echo "check-median ($1): expected \"$2\", got \"$got\"" >&2
        failures=$((failures + 1))
    fi
}

check "odd count" 2 'median("3 1 2")'
check "even count" 2.5 'median("4 1 3 2")'
check "numbers, not text" 10 'median("10 9 100")'
# Lists without spread: every draw gives the same ratio.
check "no spread" "2 2" 'ratio_range("10 10 10", "5 5 5")'
# Nine spread values against a flat list: a median of nine draws is 11 or
# less in 2.5 % of them, 12 or less in 15 %, and the same above 14, so the
# middle 90 % of the ratios runs from 1.2 to 1.6, well inside what the
# draws reach (1.0 to 1.8).
check "spread" "1.2 1.6" 'ratio_range("10 11 12 13 14 15 16 17 18", "10 10 10 10 10 10 10 10 10")'
# The same figures give the same range, call after call.
check "repeatable" 1 'ratio_range("9 14 11 25 12 10", "8 9 13 8 10") == ratio_range("9 14 11 25 12 10", "8 9 13 8 10")'

# check_printed NAME AWK_STATEMENTS EXPECTED: what the statements print, run
# by awk with the helpers, must be EXPECTED.
check_printed() {
    local got
    got=$(awk "$helpers"' BEGIN { '"$2"' }')
    if [ "$got" != "$3" ]; then
        echo "check-median ($1): expected \"$3\", got \"$got\"" >&2
        failures=$((failures + 1))
    fi
}

# One ratio of each kind: within as printed (1.2549 prints as 1.25), above
# by more than its range, above within it, and above beyond it but from too
# few values to tell; the lists start afresh once printed.
check_printed "sorted against the aim" '
    sort_against_aim("printed", 1.2549, 1.1, 1.25, 0)
    sort_against_aim("beyond", 1.4, 1.3, 1.25, 0)
    sort_against_aim("within spread", 1.3, 1.2, 1.25, 0)
    sort_against_aim("few", 1.4, 1.3, 1.25, 1)
    sort_against_aim("below", 0.9, 0.8, 1.25, 0)
    print_against_aim(1.25)
    print_against_aim(1.1)' \
'  within 1.25x: printed, below
  above it beyond the spread: beyond
  above it within the spread: within spread, few
  within 1.10x: none
  above it beyond the spread: none
  above it within the spread: none'

[ "$failures" -eq 0 ]
