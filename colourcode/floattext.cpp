// SPDX-License-Identifier: MIT
// FloatText: rounding to 15 significant digits and writing them out.
//
// std::to_chars gives the digits of the exact binary value, correctly
// rounded, independent of locale and rounding mode. Seventeen digits decide
// the rounding of the fifteenth except when digits 16 and 17 read "50": then
// the true tail may lie either side of one half, and the exact expansion
// (at most 767 significant digits for any double) settles it.
#include "colourcode/floattext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace colourcode {
namespace {

constexpr int SignificantDigits = 15;

struct Decimal {
    std::array<char, SignificantDigits + 2> digits{};  // leading digits, '0'-'9'
    int exponent = 0;                                  // value = d.ddd... x 10^exponent
};

// Reads "d.ddd...e+XX" as written by to_chars in scientific form; keeps the
// first SignificantDigits + 1 digits (all the rounding step looks at).
Decimal ParseScientific(const char* first, const char* last)
{
    Decimal d;
    std::size_t count = 0;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p == '.')
            continue;
        if (count < d.digits.size())
            d.digits[count++] = *p;
    }
    for (; count < d.digits.size(); ++count)
        d.digits[count] = '0';
    if (p != last) {
        ++p;  // 'e'
        const bool negative = *p == '-';
        ++p;  // sign
        int exponent = 0;
        std::from_chars(p, last, exponent);
        d.exponent = negative ? -exponent : exponent;
    }
    return d;
}

Decimal DigitsOf(double magnitude)
{
    std::array<char, 40> quick;
    const auto quickEnd = std::to_chars(quick.data(), quick.data() + quick.size(), magnitude,
                                        std::chars_format::scientific, SignificantDigits + 1)
                              .ptr;
    Decimal d = ParseScientific(quick.data(), quickEnd);
    const char* tail = quick.data() + 1 + SignificantDigits;  // digit 16, after "d."
    if (tail[0] == '5' && tail[1] == '0') {
        std::array<char, 800> exact;
        const auto exactEnd = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude,
                                            std::chars_format::scientific, 770)
                                  .ptr;
        d = ParseScientific(exact.data(), exactEnd);
    }
    return d;
}

void AppendExponent(std::string& text, int exponent)
{
    text += 'E';
    if (exponent < 0)
        text += '-';
    std::array<char, 8> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(exponent)).ptr;
    text.append(buffer.data(), end);
}

}  // namespace

std::string FloatText(double value, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    Decimal d = DigitsOf(std::fabs(value));

    // Half away from zero: a sixteenth digit of 5 or more rounds up.
    if (d.digits[SignificantDigits] >= '5') {
        int i = SignificantDigits - 1;
        for (; i >= 0 && d.digits[i] == '9'; --i)
            d.digits[i] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits[0] = '1';
            ++d.exponent;
        }
    }
    int count = SignificantDigits;
    while (count > 1 && d.digits[count - 1] == '0')
        --count;
    const std::string_view digits(d.digits.data(), static_cast<std::size_t>(count));

    std::string text;
    text.reserve(24);
    if (value < 0)
        text += '-';
    if (d.exponent >= -4 && d.exponent < 15) {
        if (d.exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
            text.append(digits.substr(0, integerDigits));
            if (digits.size() < integerDigits)
                text.append(integerDigits - digits.size(), '0');
            else if (digits.size() > integerDigits)
                text.append(decimalSeparator).append(digits.substr(integerDigits));
        } else {
            text += '0';
            text.append(decimalSeparator);
            text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            text.append(digits);
        }
    } else {
        text += digits[0];
        if (digits.size() > 1)
            text.append(decimalSeparator).append(digits.substr(1));
        AppendExponent(text, d.exponent);
    }
    return text;
}

}  // namespace colourcode
