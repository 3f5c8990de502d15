// SPDX-License-Identifier: MIT
// Where the logical pixels of a picture fall on the device at a fractional
// display scale. Shown pixel for pixel, a logical pixel there covers one
// device pixel or two by where it lies (at 1.5, x 235 covers one, x 236
// two), so the rules of a chart come out some one and some two device
// pixels wide. On this grid every line one logical pixel wide (a column or
// row of the picture that holds such a line, with no other beside it) is
// the same whole number of device pixels wide, the scale rounded; the
// pixels beside it give or take the difference. Every device pixel still
// shows one logical pixel, whole, so nothing is blended.
#pragma once

#include <vector>

#include <QtGlobal>

namespace platform {

class DeviceGrid {
public:
    // Along one axis: device = logical * scale + offset, with the lines at
    // `thin` (logical positions, any order).
    DeviceGrid(qreal scale, qreal offset, std::vector<int> thin);

    // The device coordinate where logical pixel `position` starts.
    int edge(int position) const;

    // The device width of every thin line.
    int lineWidth() const { return lineWidth_; }

private:
    int nearest(int position) const;
    bool isLine(int position) const;

    qreal scale_;
    qreal offset_;
    int lineWidth_;
    std::vector<int> lines_;  // sorted, each with no other line beside it
};

}  // namespace platform
