// SPDX-License-Identifier: MIT
#include "colourcode/bands.h"

#include <cstddef>

namespace colourcode {

// Turns a digit band's list position into its share of the number: the digit times a power of ten.
int DigitWeight(int bandCount, int digitBand)
{
    if (bandCount < 3 || bandCount > 6)
        return 0;
    const int digitBands = bandCount <= 4 ? 2 : 3;
    if (digitBand < 0 || digitBand >= digitBands)
        return 0;
    int weight = 1;
    // One factor of ten per digit band further right: with five bands, digitBand 0 gives 10 * 10 =
    // 100.
    for (int band = digitBand + 1; band < digitBands; ++band)
        weight *= 10;
    return weight;
}

double DigitContribution(int bandCount, int digitBand, int position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= DigitList.size())
        return 0;
    return DigitList[static_cast<std::size_t>(position)] * DigitWeight(bandCount, digitBand);
}

}  // namespace colourcode
