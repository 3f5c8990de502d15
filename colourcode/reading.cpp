// SPDX-License-Identifier: MIT
#include "colourcode/reading.h"

#include <array>
#include <cstddef>
#include <utility>

#include "colourcode/bands.h"

namespace colourcode {
namespace {

// The value at `position` of `table`, or nothing when the list has no such
// entry (a list without a selection delivers -1).
template <std::size_t N>
std::optional<double> Entry(const std::array<double, N>& table, int position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= N)
        return std::nullopt;
    return table[static_cast<std::size_t>(position)];
}

}  // namespace

ScaledResistance ScaleResistance(double ohms)
{
    if (ohms > 1000 && ohms > 1000000)
        return {ohms / 1000000, "Mohm"};
    if (ohms > 1000)
        return {ohms / 1000, "Kohm"};
    return {ohms, "ohm"};
}

std::optional<TBandReading> ComputeReading(int bandCount, std::span<const int> positions,
                                           std::string_view decimalSeparator)
{
    if (bandCount < 3 || bandCount > 6 || positions.size() != static_cast<std::size_t>(bandCount))
        return std::nullopt;

    // Bands in page order: the digits, the multiplier, then the tolerance
    // (four bands and more) and the temperature coefficient (six bands).
    const int digitBands = bandCount <= 4 ? 2 : 3;
    double digitSum = 0;
    for (int band = 0; band < digitBands; ++band) {
        if (!Entry(DigitList, positions[band]))
            return std::nullopt;
        digitSum += DigitContribution(bandCount, band, positions[band]);
    }
    const auto multiplier = Entry(MultiplierList, positions[digitBands]);
    if (!multiplier)
        return std::nullopt;

    TBandReading reading;
    reading.resistance = digitSum * *multiplier;
    ScaledResistance scaled = ScaleResistance(reading.resistance);
    reading.value = FloatText(scaled.shown, decimalSeparator);
    reading.unit = std::move(scaled.unit);
    if (bandCount >= 4) {
        const auto tolerance = Entry(ToleranceList, positions[digitBands + 1]);
        if (!tolerance)
            return std::nullopt;
        reading.tolerance = FloatText(*tolerance, decimalSeparator);
    }
    if (bandCount == 6) {
        const auto tempCo = Entry(TempCoList, positions[5]);
        if (!tempCo)
            return std::nullopt;
        reading.tempCo = FloatText(*tempCo, decimalSeparator);
    }
    return reading;
}

}  // namespace colourcode
