// SPDX-License-Identifier: MIT
// The value tables of the band colours and the weights of the digit bands.
//
// A band list in the band-code window shows its colours in exactly the order
// of one of these tables, so a list position is the only key that passes
// between the window and the calculation.
#pragma once

#include <array>

namespace colourcode {

// Position is the digit: black, brown, red, orange, yellow, green, blue,
// violet, grey, white.
inline constexpr std::array<double, 10> DigitList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Silver, gold, then black to white: each entry ten times the one before.
inline constexpr std::array<double, 12> MultiplierList{0.01, 0.1, 1,   10,  100, 1e3,
                                                       1e4,  1e5, 1e6, 1e7, 1e8, 1e9};

// Tolerance in percent: silver, gold, brown, red, orange, green, blue,
// violet, and last the entry for a resistor without a tolerance band.
inline constexpr std::array<double, 9> ToleranceList{10, 5, 1, 2, 15, 0.5, 0.25, 0.1, 20};

// Temperature coefficient in ppm/K: black, brown, red, yellow, green, blue,
// violet, grey (there is no orange and no white entry).
inline constexpr std::array<double, 8> TempCoList{250, 100, 50, 25, 20, 10, 5, 1};

// Weight of a digit band: 10 and 1 for three or four bands, 100, 10 and 1
// for five or six. digitBand counts from 0. A band that does not exist for
// that band count (or a band count other than 3 to 6) weighs 0.
int DigitWeight(int bandCount, int digitBand);

// Digit at `position` of DigitList times the band's weight; 0 when the band
// does not exist or the position lies outside DigitList.
double DigitContribution(int bandCount, int digitBand, int position);

}  // namespace colourcode
