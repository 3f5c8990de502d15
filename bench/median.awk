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
