// SPDX-License-Identifier: MIT
// Border flood fill on a bare image: from a seed, outward through every
// 4-connected pixel that is not of the border colour.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

namespace platform {

// Fills with `fill` the area around `seed` bounded by pixels of `border`
// (compared on RGB, alpha ignored). A seed outside the image or on a border
// pixel fills nothing, and so does an image not in Format_RGB32.
void FloodFillBorder(QImage& image, QPoint seed, QRgb border, QRgb fill);

}  // namespace platform
