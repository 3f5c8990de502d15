// SPDX-License-Identifier: MIT
// Border flood fill: from a seed, outward through every 4-connected pixel
// that is not of the border colour.
#pragma once

#include <QPoint>
#include <QRgb>

namespace platform {

class RunImage;

// Fills with `fill` the area around `seed` bounded by pixels of `border`
// (compared on RGB, alpha ignored). A seed outside the image or on a border
// pixel fills nothing.
void FloodFillBorder(RunImage& image, QPoint seed, QRgb border, QRgb fill);

}  // namespace platform
