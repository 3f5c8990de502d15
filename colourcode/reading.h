// SPDX-License-Identifier: MIT
// One reading of a resistor: from the selected list positions of a page's
// bands to the texts that page shows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "colourcode/floattext.h"  // FloatText has always been reached through this header

namespace colourcode {

struct TBandReading {
    double resistance;      // ohms, before scaling; not shown
    std::string value;      // the scaled resistance
    std::string unit;       // "ohm", "Kohm" or "Mohm"
    std::string tolerance;  // percent without the sign; empty for three bands
    std::string tempCo;     // ppm/K without the unit; empty unless six bands
};

struct ScaledResistance {
    double shown;
    std::string unit;
};

// Ohms above 10^6 show as "Mohm", above 1000 as "Kohm", the rest as "ohm";
// both comparisons are strict, so exactly 1000 ohms stays "1000" "ohm".
ScaledResistance ScaleResistance(double ohms);

// Positions are in page order, one per band, each into its band's table.
// Empty when bandCount is not 3 to 6, when there is not exactly one position
// per band, or when any position lies outside its table (-1, "nothing
// selected", included): such a page has no reading.
std::optional<TBandReading> ComputeReading(int bandCount, std::span<const int> positions,
                                           std::string_view decimalSeparator);

}  // namespace colourcode
