// SPDX-License-Identifier: MIT
// The program's one number format.
#pragma once

#include <string>
#include <string_view>

namespace colourcode {

// 15 significant digits rounded half away from zero, trailing zeros dropped,
// fixed notation from 0.0001 up to below 10^15 and "dE[-]n" otherwise. The
// separator (one character, UTF-8) is put in as given; nothing here depends
// on the C locale or the rounding mode. Infinities and NaN, which no reading
// produces, give "INF", "-INF", "NAN".
std::string FloatText(double value, std::string_view decimalSeparator);

}  // namespace colourcode
