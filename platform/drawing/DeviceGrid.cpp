// SPDX-License-Identifier: MIT
#include "platform/drawing/DeviceGrid.h"

#include <algorithm>
#include <cmath>

namespace platform {

DeviceGrid::DeviceGrid(qreal scale, qreal offset, std::vector<int> thin)
    : scale_(scale), offset_(offset), lineWidth_(std::max(1, int(std::lround(scale))))
{
    std::sort(thin.begin(), thin.end());
    thin.erase(std::unique(thin.begin(), thin.end()), thin.end());
    // Lines side by side make a wider feature, shown as it falls; widening
    // each of them would push the picture off its place.
    for (std::size_t i = 0; i < thin.size(); ++i) {
        const bool before = i > 0 && thin[i - 1] == thin[i] - 1;
        const bool after = i + 1 < thin.size() && thin[i + 1] == thin[i] + 1;
        if (!before && !after)
            lines_.push_back(thin[i]);
    }
}

int DeviceGrid::nearest(int position) const
{
    return int(std::floor(position * scale_ + offset_ + 0.5));
}

bool DeviceGrid::isLine(int position) const
{
    return std::binary_search(lines_.begin(), lines_.end(), position);
}

int DeviceGrid::edge(int position) const
{
    // A line ends a line's width after it starts; every other edge lies
    // where the scale puts it. Two edges further on always leave room for
    // that width, so the edges keep their order.
    return isLine(position - 1) ? nearest(position - 1) + lineWidth_ : nearest(position);
}

}  // namespace platform
