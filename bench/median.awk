# SPDX-License-Identifier: MIT
# The median of a list of numbers separated by spaces: the middle one, or the
# mean of the two in the middle of an even count; and how far the ratio of
# two such medians can be trusted. The benchmark scripts put it in front of
# their own awk program: awk "$(<"$here/median.awk")"'...'

# Sorts values[1..n] as numbers, in place.
function sort_numbers(values, n,    i, j, t) {
    for (i = 2; i <= n; i++) {
        t = values[i] + 0
        for (j = i - 1; j >= 1 && values[j] + 0 > t; j--)
            values[j + 1] = values[j]
        values[j + 1] = t
    }
}

function median_of(values, n) {
    sort_numbers(values, n)
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}

function median(list,    values) {
    return median_of(values, split(list, values, " "))
}

# The middle 90 % of what the ratio median(top) / median(bottom) comes out
# as when each list is drawn again from itself, with replacement, 1000
# times: "LOW HIGH". A ratio whose range lies wholly above a bound is above
# it by more than the spread of the openings can explain. The draws start
# from the same seed every time, so the same figures give the same range.
function ratio_range(top, bottom,    t, b, nt, nb, drawn, ratios, draw, i, draws) {
    draws = 1000
    nt = split(top, t, " ")
    nb = split(bottom, b, " ")
    srand(1)
    for (draw = 1; draw <= draws; draw++) {
        for (i = 1; i <= nt; i++)
            drawn[i] = t[int(rand() * nt) + 1]
        ratios[draw] = median_of(drawn, nt)
        for (i = 1; i <= nb; i++)
            drawn[i] = b[int(rand() * nb) + 1]
        ratios[draw] /= median_of(drawn, nb)
    }
    sort_numbers(ratios, draws)
    return ratios[int(draws * 0.05) + 1] " " ratios[int(draws * 0.95)]
}

# Ratios sorted against their aim, a cell (a name) at a time, into those
# within it, as printed to two places (so that a 1.25x is within 1.25x);
# those above it by more than their range, the low end of which is `low`;
# and those above it by less, or from too `few` values for the range to say
# anything, which more rounds may yet tell apart. print_against_aim prints
# the three lists and starts them afresh.
function sort_against_aim(cell, ratio, low, aim, few) {
    if (sprintf("%.2f", ratio) + 0 <= aim)
        aim_within = aim_within (aim_within == "" ? "" : ", ") cell
    else if (!few && sprintf("%.2f", low) + 0 > aim)
        aim_above = aim_above (aim_above == "" ? "" : ", ") cell
    else
        aim_undecided = aim_undecided (aim_undecided == "" ? "" : ", ") cell
}

function print_against_aim(aim) {
    printf "  within %.2fx: %s\n", aim, aim_within == "" ? "none" : aim_within
    printf "  above it beyond the spread: %s\n", aim_above == "" ? "none" : aim_above
    printf "  above it within the spread: %s\n", aim_undecided == "" ? "none" : aim_undecided
    aim_within = aim_above = aim_undecided = ""
}
