# SPDX-License-Identifier: MIT
# The median of a list of numbers separated by spaces: the middle one, or the
# mean of the two in the middle of an even count. The benchmark scripts put
# it in front of their own awk program: awk "$(<"$here/median.awk")"'...'
function median(list,    values, n, i, j, t) {
    n = split(list, values, " ")
    for (i = 2; i <= n; i++) {
        t = values[i] + 0
        for (j = i - 1; j >= 1 && values[j] + 0 > t; j--)
            values[j + 1] = values[j]
        values[j + 1] = t
    }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
